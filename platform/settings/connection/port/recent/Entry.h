#pragma once

#include "settings/Value.h"
#include "settings/connection/ISource.h"
#include "settings/connection/port/Bluetooth.h"
#include "settings/connection/port/Network.h"
#include "settings/connection/port/Proxy.h"
#include "settings/connection/port/SerialPort.h"

namespace settings::connection::port::recent {

// One place of the recent list, stored below one group: "source" and the
// settings of that kind below "serialPort", "bluetooth", or "network" and
// "proxy". The place reads whatever the list holds there now.
class Entry
{
public:
    static QString const keySource;
    static QString const groupSerialPort;
    static QString const groupBluetooth;
    static QString const groupNetwork;
    static QString const groupProxy;

    Entry(Storage& storage, QString const& group);

    // -1 when the place is empty.
    ISource::Source source() const;

    SerialPort const& serialPort() const;
    Bluetooth const& bluetooth() const;
    Network const& network() const;
    Proxy const& proxy() const;

    // The name of the kind; the description of the settings of the kind.
    QString title() const;
    QString info() const;

    static QString title(ISource::Source source);

private:
    Value<ISource::Source> source_;
    SerialPort serialPort_;
    Bluetooth bluetooth_;
    Network network_;
    Proxy proxy_;
};

} // namespace settings::connection::port::recent
