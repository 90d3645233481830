/*
 * Splits a sentence body at its commas and reads fields by index, giving empty results instead of
 * failing.
 */
#include "nmea/protocol/parser/message/Fields.h"

#include <QDebug>

namespace nmea::protocol::parser::message {

Fields::Fields(QByteArray const& body, QByteArrayView formatter, qsizetype minCount)
    : m_fields(body.split(','))
{
    // Only the end of the address is compared, so "GPGGA" and "GNGGA" both match "GGA". split()
    // returns at least one field even for an empty body, so front() has an element to read.
    m_ok = m_fields.front().endsWith(formatter) && m_fields.size() >= minCount;
    if (!m_ok)
        qDebug() << "unexpected" << formatter << "sentence with" << m_fields.size() << "fields:" << body;
}

QByteArray Fields::at(qsizetype i) const
{
    return (i >= 0 && i < m_fields.size()) ? m_fields.at(i) : QByteArray();
}

std::optional<double> Fields::number(qsizetype i) const
{
    QByteArray const field = at(i);
    if (field.isEmpty())
        return std::nullopt;
    bool ok = false;
    double const v = field.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace nmea::protocol::parser::message
