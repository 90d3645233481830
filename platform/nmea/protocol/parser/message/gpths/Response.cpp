/*
 * Shows the heading of a THS sentence in degrees, or nothing when the receiver marks it as not
 * valid.
 */
#include "nmea/protocol/parser/message/gpths/Response.h"

#include "nmea/protocol/parser/message/Fields.h"
#include "utils/Format.h"

namespace nmea::protocol::parser::message::gpths {

void Response::init()
{
    setText(m_value.value());
}

void Response::idle()
{
    m_value.clear(utils::data::control::IString::Value);
}

void Response::clear()
{
    m_value.clear(utils::data::control::IString::Both);
}

void Response::setText(QString const& value)
{
    m_value.set(QObject::tr("Heading, %1").arg(QChar(0x00b0)), value);
}

void Response::parse(QByteArray const& body)
{
    // $GPTHS,heading,mode*hh; mode V means the heading is not valid.
    Fields const f(body, "THS", 3);
    if (!f.ok())
        return;
    auto const heading = f.number(1);
    // The mode decides even when a number is there: "123.45,V" empties the text, while "123.45,A"
    // shows the heading with two decimals.
    setText(heading && f.at(2) != "V" ? utils::Format::degrees(*heading, 2) : QString());
}

} // namespace nmea::protocol::parser::message::gpths
