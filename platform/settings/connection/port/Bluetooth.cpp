/*
 * Stores the four values of a Bluetooth device and copies, describes or exports them. The
 * constructor and snapshot() share the key names, so a snapshot written below a group can be read
 * back by a Bluetooth object on that group.
 */
#include "settings/connection/port/Bluetooth.h"

namespace settings::connection::port {

namespace {

QString const keyName = QStringLiteral("name");
QString const keyAddress = QStringLiteral("address");
QString const keyDeviceClass = QStringLiteral("deviceClass");
QString const keyLowEnergy = QStringLiteral("lowEnergy");

} // namespace

Bluetooth::Bluetooth(Storage& storage, QString const& group)
    : name_(storage, Storage::key(group, keyName))
    , address_(storage, Storage::key(group, keyAddress))
    , deviceClass_(storage, Storage::key(group, keyDeviceClass), 0)
    , lowEnergy_(storage, Storage::key(group, keyLowEnergy), false)
{
}

// Reads through the interface, so the settings may come from another group or another
// implementation.
QVariantMap Bluetooth::snapshot(IBluetooth const& settings)
{
    return {
        {keyName, settings.name().value()},
        {keyAddress, settings.address().value()},
        {keyDeviceClass, settings.deviceClass().value()},
        {keyLowEnergy, settings.lowEnergy().value()},
    };
}

ISettingValue<QString>& Bluetooth::name()
{
    return name_;
}

ISettingValue<QString> const& Bluetooth::name() const
{
    return name_;
}

ISettingValue<QString>& Bluetooth::address()
{
    return address_;
}

ISettingValue<QString> const& Bluetooth::address() const
{
    return address_;
}

ISettingValue<int>& Bluetooth::deviceClass()
{
    return deviceClass_;
}

ISettingValue<int> const& Bluetooth::deviceClass() const
{
    return deviceClass_;
}

ISettingValue<bool>& Bluetooth::lowEnergy()
{
    return lowEnergy_;
}

ISettingValue<bool> const& Bluetooth::lowEnergy() const
{
    return lowEnergy_;
}

// Recent compares this text to find a connection added again, so a change of its form also changes
// which entries count as the same.
QString Bluetooth::info() const
{
    QString const name = name_.value();
    QString const address = address_.value();
    if (name.isEmpty())
        return address;
    if (address.isEmpty())
        return name;
    // Both texts are filled in one pass: the name "A%2" with address "11:22" gives "A%2 (11:22)",
    // whereas chained arg() calls would put the address into the name as well.
    return QStringLiteral("%1 (%2)").arg(name, address);
}

void Bluetooth::set(IBluetooth const& other)
{
    if (&other == this)
        return;
    name_.setValue(other.name().value());
    address_.setValue(other.address().value());
    deviceClass_.setValue(other.deviceClass().value());
    lowEnergy_.setValue(other.lowEnergy().value());
}

} // namespace settings::connection::port
