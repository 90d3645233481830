/*
 * Declares read access to source table rows, numbered from 0 to count() - 1, and a way to empty
 * them.
 */
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace utils::source_table {

// The stream rows of a caster's source table.
class IData
{
public:
    // Data uses these as the keys of a row.
    enum field_t { MountPoint = 0, DataFormat = 1, Nmea = 2, FullInfo = 3 };

    virtual ~IData() = default;

    virtual qsizetype count() const = 0;
    virtual QByteArray mountpoint(qsizetype i) const = 0;
    virtual QByteArray dataFormat(qsizetype i) const = 0;
    virtual QByteArray nmea(qsizetype i) const = 0;
    virtual QByteArray fullInfo(qsizetype i) const = 0;
    virtual void clear() = 0;
};

} // namespace utils::source_table
