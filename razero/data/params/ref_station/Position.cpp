/*
 * Formats the held position as a command value and sends it through an exchange, whose answer or
 * silence is passed on to the observer. Callers work on the position through m_fixOnly, which is
 * built over m_data, while send() reads m_data itself.
 */
#include "razero/data/params/ref_station/Position.h"

#include "nmea/protocol/parser/message/gpgga/Response.h"
#include "razero/data/control/Exchange.h"
#include "razero/data/meas/current/position/Command.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Position.h"
#include "receiver/data/tools/dist_to_last/StartPoint.h"
#include "utils/Seq.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>

namespace razero::data::params::ref_station {

using Format = razero::protocol::command::Format;

// The order of the members matters: m_fixOnly is given *m_data, and m_exchange takes its id from
// m_command, so each must be declared after what it uses.
Position::Position(receiver::Signals& hub)
    : m_signals(hub)
    , m_data(std::make_unique<receiver::data::control::Position<
                 Format, meas::current::position::Command, nmea::protocol::parser::message::gpgga::Response>>(hub))
    , m_fixOnly(std::make_unique<receiver::data::tools::dist_to_last::StartPoint>(
          hub, *m_data, meas::current::position::Command::id,
          QCoreApplication::translate("QObject",
                                      "The receiver has no position fix: the reference position was not changed")))
    , m_command("RefGeo", "REF,GEO")
    , m_exchange(new control::Exchange(
          hub, m_command.id, 2000, 2, [this](QByteArray const& body, control::Exchange::Kind) { answered(body); },
          [this](control::Exchange::Kind) { silence(); }, this))
{
}

Position::~Position() = default;

receiver::data::control::IPosition& Position::data()
{
    // The wrapper is returned, not m_data, so that a position taken from the receiver passes the
    // fix check.
    return *m_fixOnly;
}

void Position::send()
{
    QByteArray const text = value(m_data->lat().decDeg(), m_data->lon().decDeg(), m_data->alt());
    m_exchange->write(Format::setCommand(m_command, text));
}

// The sign goes into the letter and the number is printed without it: latitude -33.5 gives
// "33.50000000,S". Zero counts as N and E. Height has no letter and keeps its sign.
QByteArray Position::value(double lat, double lon, double height)
{
    return utils::seq::fmt(QByteArrayLiteral("WGS84,"), QByteArray::number(std::fabs(lat), 'f', 8),
                           lat >= 0 ? ",N," : ",S,", QByteArray::number(std::fabs(lon), 'f', 8),
                           lon >= 0 ? ",E," : ",W,", QByteArray::number(height, 'f', 4));
}

void Position::answered(QByteArray const& body)
{
    // Whatever is not "ANS,CMD,OK" is reported as an error; only an answer that is neither of the
    // two known ones is logged as well.
    bool const accepted = body == "ANS,CMD,OK";
    if (!accepted && body != "ANS,CMD,FAILED")
        qDebug() << "reference position: unexpected answer" << body;
    if (!m_observer)
        return;
    if (accepted)
        m_observer->validSendOccured();
    else
        m_observer->errorSendOccured();
}

void Position::silence()
{
    if (m_observer)
        m_observer->timeoutOccured();
}

} // namespace razero::data::params::ref_station
