/*
 * Sets up an NMEA device whose program side starts in terminal mode. build fills the instance with
 * models and a connection aimed at the far end's port, found decides when the link counts as open,
 * and the getters hand out parts of the current instance's models.
 */
#include "kit/NmeaPeer.h"

#include "kit/peer/Instance.h"
#include "nmea/protocol/parser/message/Helper.h"
#include "support/LastConnection.h"

namespace kit {

NmeaPeer::NmeaPeer(QObject* parent)
    : Device(Family::Receiver, QStringLiteral("search"), parent)
{
}

NmeaPeer::~NmeaPeer() = default;

void NmeaPeer::build(peer::Instance& instance)
{
    settings::Collection& collection = *instance.settings;
    // Both settings are written before the models and the connection are made from them.
    collection.common().terminalMode().setValue(true);
    support::pointLastConnectionAt(collection.connection(), instance.far.port());
    instance.models = std::make_unique<communication::Model>(instance.hub, collection);
    // The connection takes the models' terminal switch, so the models must exist first.
    instance.connection =
        std::make_unique<Communication>(instance.hub, collection.connection(), instance.models->terminalSwitch());
}

bool NmeaPeer::found(peer::Instance const& instance) const
{
    // Both ends must agree: the switch is active here and the device has its connection.
    return instance.models->terminalSwitch().active() && instance.far.connected();
}

QObject* NmeaPeer::terminalMode() const
{
    // Null until the instance is built; modelsChanged makes a QML binding read it again.
    return built() ? current().models->terminalModeModel() : nullptr;
}

QObject* NmeaPeer::distToLast() const
{
    return built() ? &current().models->terminalParts().distToLast() : nullptr;
}

QObject* NmeaPeer::scatterPlot() const
{
    return built() ? &current().models->terminalParts().scatterPlot() : nullptr;
}

QObject* NmeaPeer::ntripClient() const
{
    return built() ? &current().models->terminalParts().ntripClient() : nullptr;
}

QObject* NmeaPeer::nmea() const
{
    return built() ? &current().models->terminalParts().nmea() : nullptr;
}

QObject* NmeaPeer::meas() const
{
    return built() ? &current().models->terminalParts().meas() : nullptr;
}

QObject* NmeaPeer::satellites() const
{
    return built() ? &current().models->terminalParts().satellites() : nullptr;
}

void NmeaPeer::sentence(QString const& body)
{
    // Call this only once the peer is built, as current() is used without a check.
    current().far.write(nmea::protocol::parser::message::Helper::fullMsg(body.toLatin1()));
}

} // namespace kit
