/*
 * Presents one stored place of the recent list. The source value decides which of the settings
 * groups counts: title() and info() switch on it, while the accessors return their group whatever
 * the source is. Nothing here writes.
 */
#include "settings/connection/port/recent/Entry.h"

#include <QObject>

namespace settings::connection::port::recent {

QString const Entry::keySource = QStringLiteral("source");
QString const Entry::groupSerialPort = QStringLiteral("serialPort");
QString const Entry::groupBluetooth = QStringLiteral("bluetooth");
QString const Entry::groupNetwork = QStringLiteral("network");
QString const Entry::groupProxy = QStringLiteral("proxy");

// With group "g" the source is read from "g/source" and the serial port settings from below
// "g/serialPort". The default of -1 matches no kind, which marks a place with nothing stored.
Entry::Entry(Storage& storage, QString const& group)
    : source_(storage, group + QLatin1Char('/') + keySource, static_cast<ISource::Source>(-1))
    , serialPort_(storage, group + QLatin1Char('/') + groupSerialPort)
    , bluetooth_(storage, group + QLatin1Char('/') + groupBluetooth)
    , network_(storage, group + QLatin1Char('/') + groupNetwork)
    , proxy_(storage, group + QLatin1Char('/') + groupProxy)
{
}

ISource::Source Entry::source() const
{
    return source_.value();
}

SerialPort const& Entry::serialPort() const
{
    return serialPort_;
}

Bluetooth const& Entry::bluetooth() const
{
    return bluetooth_;
}

Network const& Entry::network() const
{
    return network_;
}

Proxy const& Entry::proxy() const
{
    return proxy_;
}

QString Entry::title() const
{
    return title(source());
}

QString Entry::info() const
{
    switch (source()) {
    case ISource::SerialPort:
        return serialPort_.info();
    case ISource::Bluetooth:
        return bluetooth_.info();
    case ISource::Network:
        // A network place is described by two groups, the proxy text following the network text
        // with no separator added here.
        return network_.info() + proxy_.info();
    }
    // Reached for an empty place (-1), which therefore has an empty description.
    return {};
}

QString Entry::title(ISource::Source source)
{
    switch (source) {
    case ISource::SerialPort:
        return QObject::tr("Serial Port");
    case ISource::Bluetooth:
        return QObject::tr("Bluetooth");
    case ISource::Network:
        return QObject::tr("Network");
    }
    return {};
}

} // namespace settings::connection::port::recent
