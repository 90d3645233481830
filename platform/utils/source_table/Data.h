/*
 * Stores each source table row as a map from field to bytes, so a row may lack fields.
 */
#pragma once

#include <QList>
#include <QMap>

#include "utils/source_table/IData.h"

namespace utils::source_table {

class Data : public IData
{
public:
    using Row = QMap<field_t, QByteArray>;

    qsizetype count() const override;
    QByteArray mountpoint(qsizetype i) const override;
    QByteArray dataFormat(qsizetype i) const override;
    QByteArray nmea(qsizetype i) const override;
    QByteArray fullInfo(qsizetype i) const override;
    void clear() override;

    // Not part of IData: code that holds only the interface can read and clear rows but not add
    // them.
    void append(Row row);

private:
    QByteArray field(qsizetype i, field_t key) const;

    QList<Row> m_rows;
};

} // namespace utils::source_table
