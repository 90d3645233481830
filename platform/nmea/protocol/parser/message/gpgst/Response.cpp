/*
 * Turns a GST sentence into one text that pairs the horizontal with the vertical RMS error.
 */
#include "nmea/protocol/parser/message/gpgst/Response.h"

#include "nmea/protocol/parser/message/Fields.h"
#include "utils/Format.h"

#include <cmath>

namespace nmea::protocol::parser::message::gpgst {

void Response::init()
{
    // Writing the current value back renews the translated title without losing the reading.
    setText(m_rms.value());
}

void Response::idle()
{
    m_rms.clear(utils::data::control::IString::Value);
}

void Response::clear()
{
    m_rms.clear(utils::data::control::IString::Both);
}

void Response::setText(QString const& value)
{
    m_rms.set(QObject::tr("RMS horizontal / vertical, m"), value);
}

void Response::parse(QByteArray const& body)
{
    // $GPGST,time,rms,major,minor,orientation,latErr,lonErr,altErr*hh
    Fields const f(body, "GST", 9);
    if (!f.ok())
        return;
    auto const lat = f.number(6);
    auto const lon = f.number(7);
    auto const alt = f.number(8);
    // One missing error blanks the whole text, so no half pair is shown.
    if (!lat || !lon || !alt) {
        setText({});
        return;
    }
    // The two horizontal errors combine as the root of their squares: 0.3 and 0.4 give 0.5.
    double const horizontal = std::hypot(*lat, *lon);
    setText(utils::Format::fromDouble(horizontal, 3) + QStringLiteral(" / ") + utils::Format::fromDouble(*alt, 3));
}

} // namespace nmea::protocol::parser::message::gpgst
