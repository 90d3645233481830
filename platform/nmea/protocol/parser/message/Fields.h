#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace nmea::protocol::parser::message {

// The comma-separated fields of one sentence body; field 0 is the address.
class Fields
{
public:
    // ok() tells whether the address ends with formatter ("GGA") and the body
    // has at least minCount fields; a body that fails is written as a debug line.
    Fields(QByteArray const& body, QByteArrayView formatter, qsizetype minCount);

    bool ok() const { return m_ok; }
    qsizetype count() const { return m_fields.size(); }
    // The field, or an empty one past the end.
    QByteArray at(qsizetype i) const;
    // The field as a number; none when it is empty or not a number.
    std::optional<double> number(qsizetype i) const;

private:
    QList<QByteArray> m_fields;
    bool m_ok = false;
};

} // namespace nmea::protocol::parser::message
