/*
 * Shows the air temperature of an MTA sentence as one text, whose title is built anew on every
 * write.
 */
#include "nmea/protocol/parser/message/gpmta/Response.h"

#include "nmea/protocol/parser/message/Fields.h"
#include "utils/Format.h"

namespace nmea::protocol::parser::message::gpmta {

void Response::init()
{
    setText(m_air.value());
}

void Response::idle()
{
    m_air.clear(utils::data::control::IString::Value);
}

void Response::clear()
{
    m_air.clear(utils::data::control::IString::Both);
}

void Response::setText(QString const& value)
{
    // The degree sign comes in through %1, which keeps the translatable string plain ASCII.
    m_air.set(QObject::tr("Air temperature, %1C").arg(QChar(0x00b0)), value);
}

void Response::parse(QByteArray const& body)
{
    // $GPMTA,degrees,C*hh
    Fields const f(body, "MTA", 3);
    if (!f.ok())
        return;
    auto const air = f.number(1);
    // A sentence without a number empties the value.
    setText(air ? utils::Format::temperature(*air) : QString());
}

} // namespace nmea::protocol::parser::message::gpmta
