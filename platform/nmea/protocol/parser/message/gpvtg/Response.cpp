/*
 * Turns a VTG sentence into two texts, the true course and the speed in km/h, which setTexts()
 * always writes together with their titles.
 */
#include "nmea/protocol/parser/message/gpvtg/Response.h"

#include "nmea/protocol/parser/message/Fields.h"
#include "utils/Format.h"

namespace nmea::protocol::parser::message::gpvtg {

void Response::init()
{
    setTexts(m_azimuth.value(), m_velocity.value());
}

void Response::idle()
{
    m_azimuth.clear(utils::data::control::IString::Value);
    m_velocity.clear(utils::data::control::IString::Value);
}

void Response::clear()
{
    m_azimuth.clear(utils::data::control::IString::Both);
    m_velocity.clear(utils::data::control::IString::Both);
}

void Response::parse(QByteArray const& body)
{
    // $GPVTG,course true,T,course magnetic,M,knots,N,km/h,K[,mode]*hh; the
    // mode N means the data is not valid.
    Fields const f(body, "VTG", 9);
    if (!f.ok())
        return;
    // The nine fields required above end at index 8, so a sentence without a mode passes and is
    // taken as valid.
    if (f.at(9) == "N") {
        setTexts({}, {});
        return;
    }
    constexpr double kmhPerKnot = 1.852;
    auto const course = f.number(1);
    // The km/h field is preferred; knots are converted only when it holds no number, so 10 knots
    // become 18.52.
    auto speed = f.number(7);
    if (!speed) {
        if (auto const knots = f.number(5))
            speed = *knots * kmhPerKnot;
    }
    // Each value stands alone: a missing course does not blank the speed.
    setTexts(course ? utils::Format::degrees(*course, 1) : QString(),
             speed ? utils::Format::fromDouble(*speed, 2) : QString());
}

void Response::setTexts(QString const& azimuth, QString const& velocity)
{
    m_azimuth.set(QObject::tr("Azimuth, %1").arg(QChar(0x00b0)), azimuth);
    m_velocity.set(QObject::tr("Velocity, km/h"), velocity);
}

} // namespace nmea::protocol::parser::message::gpvtg
