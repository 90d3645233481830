/*
 * Shows the pressure of an MMB sentence in mmHg, from whichever of its two units holds a number.
 */
#include "nmea/protocol/parser/message/gpmmb/Response.h"

#include "nmea/protocol/parser/message/Fields.h"
#include "utils/Format.h"

namespace nmea::protocol::parser::message::gpmmb {

void Response::init()
{
    setText(m_pressure.value());
}

void Response::idle()
{
    m_pressure.clear(utils::data::control::IString::Value);
}

void Response::clear()
{
    m_pressure.clear(utils::data::control::IString::Both);
}

void Response::setText(QString const& value)
{
    m_pressure.set(QObject::tr("Pressure, mmHg"), value);
}

void Response::parse(QByteArray const& body)
{
    // $GPMMB,inches,I,bars,B*hh
    Fields const f(body, "MMB", 5);
    if (!f.ok())
        return;
    constexpr double kPaPerBar = 100;
    constexpr double kPaPerInch = 3.38638866667;
    // Bars win when both are given. Either unit is first brought to kilopascals: 1.013 bar gives
    // 101.3, and 29.92 inches about 101.32. With neither, the text is emptied.
    if (auto const bars = f.number(3))
        setText(utils::Format::mmHg(*bars * kPaPerBar));
    else if (auto const inches = f.number(1))
        setText(utils::Format::mmHg(*inches * kPaPerInch));
    else
        setText({});
}

} // namespace nmea::protocol::parser::message::gpmmb
