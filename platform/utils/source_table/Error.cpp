/*
 * Stores lines in the order append() receives them and leaves the lookup by index to
 * Items::value().
 */
#include "utils/source_table/Error.h"

#include "utils/Items.h"

#include <utility>

namespace utils::source_table {

qsizetype Error::count() const
{
    return m_lines.size();
}

QByteArray Error::line(qsizetype i) const
{
    return Items::value(i, m_lines);
}

void Error::clear()
{
    m_lines.clear();
}

void Error::append(QByteArray line)
{
    m_lines.append(std::move(line));
}

} // namespace utils::source_table
