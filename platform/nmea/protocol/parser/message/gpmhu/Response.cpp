/*
 * Shows the relative humidity of an MHU sentence as one titled text, which init() and parse() both
 * write through setText().
 */
#include "nmea/protocol/parser/message/gpmhu/Response.h"

#include "nmea/protocol/parser/message/Fields.h"
#include "utils/Format.h"

namespace nmea::protocol::parser::message::gpmhu {

void Response::init()
{
    setText(m_relative.value());
}

void Response::idle()
{
    m_relative.clear(utils::data::control::IString::Value);
}

void Response::clear()
{
    m_relative.clear(utils::data::control::IString::Both);
}

void Response::setText(QString const& value)
{
    m_relative.set(QObject::tr("Relative humidity, %"), value);
}

void Response::parse(QByteArray const& body)
{
    // $GPMHU,relative %,absolute,dew point,C*hh
    Fields const f(body, "MHU", 5);
    if (!f.ok())
        return;
    auto const relative = f.number(1);
    // Only field 1 is read; without a number there the text goes empty instead of keeping the
    // previous reading.
    setText(relative ? utils::Format::humidity(*relative) : QString());
}

} // namespace nmea::protocol::parser::message::gpmhu
