/*
 * Keeps source table rows in the order they are appended and answers every column getter through
 * field().
 */
#include "utils/source_table/Data.h"

#include "utils/Items.h"

#include <utility>

namespace utils::source_table {

qsizetype Data::count() const
{
    return m_rows.size();
}

QByteArray Data::mountpoint(qsizetype i) const
{
    return field(i, MountPoint);
}

QByteArray Data::dataFormat(qsizetype i) const
{
    return field(i, DataFormat);
}

QByteArray Data::nmea(qsizetype i) const
{
    return field(i, Nmea);
}

QByteArray Data::fullInfo(qsizetype i) const
{
    return field(i, FullInfo);
}

void Data::clear()
{
    m_rows.clear();
}

void Data::append(Row row)
{
    m_rows.append(std::move(row));
}

// A row that lacks the key gives an empty byte array, and the lookup does not add the key to the
// row.
QByteArray Data::field(qsizetype i, field_t key) const
{
    return Items::value(i, m_rows, [key](const Row& row) { return row.value(key); });
}

} // namespace utils::source_table
