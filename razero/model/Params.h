/*
 * Groups the section models of the receiver parameters behind one object. The constructor pairs
 * each section's stored part with its data part, and views reach the sections through constant
 * properties. The class declares no signals of its own, so it relays no update or idle: each
 * section has to be driven directly.
 */
#pragma once

#include "razero/data/IParams.h"
#include "razero/model/params/Antenna.h"
#include "razero/model/params/Battery.h"
#include "razero/model/params/Bluetooth.h"
#include "razero/model/params/Ethernet.h"
#include "razero/model/params/Led.h"
#include "razero/model/params/Messages.h"
#include "razero/model/params/RefStation.h"
#include "razero/model/params/Rover.h"
#include "razero/model/params/Satellites.h"
#include "razero/model/params/SerialPort.h"
#include "razero/model/params/Tcp.h"
#include "razero/model/params/Wifi.h"
#include "settings/receiver/razero/IParams.h"

#include <QObject>

namespace razero::model {

// The receiver parameters: one model per section.
class Params : public QObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::params::Bluetooth* bluetooth READ bluetooth CONSTANT)
    Q_PROPERTY(razero::model::params::SerialPort* serialPort READ serialPort CONSTANT)
    Q_PROPERTY(razero::model::params::Tcp* tcp READ tcp CONSTANT)
    Q_PROPERTY(razero::model::params::RefStation* refStation READ refStation CONSTANT)
    Q_PROPERTY(razero::model::params::Rover* rover READ rover CONSTANT)
    Q_PROPERTY(razero::model::params::Satellites* satellites READ satellites CONSTANT)
    Q_PROPERTY(razero::model::params::Messages* messages READ messages CONSTANT)
    Q_PROPERTY(razero::model::params::Battery* battery READ battery CONSTANT)
    Q_PROPERTY(razero::model::params::Antenna* antenna READ antenna CONSTANT)
    Q_PROPERTY(razero::model::params::Wifi* wifi READ wifi CONSTANT)
    Q_PROPERTY(razero::model::params::Ethernet* ethernet READ ethernet CONSTANT)
    Q_PROPERTY(razero::model::params::Led* led READ led CONSTANT)

public:
    // Ten sections take a numbered expanded flag, 0 to 9, while the reference station and the
    // messages take settings parts of their own. The numbers do not follow the member order:
    // Bluetooth comes first with 2, the antenna ninth with 0. A section given another number would
    // use another section's flag.
    Params(settings::receiver::razero::IParams& stored, razero::data::IParams& data);

    // The address of a member is never null and never changes, which is what CONSTANT promises to
    // bindings.
    params::Bluetooth* bluetooth() { return &m_bluetooth; }
    params::SerialPort* serialPort() { return &m_serialPort; }
    params::Tcp* tcp() { return &m_tcp; }
    params::RefStation* refStation() { return &m_refStation; }
    params::Rover* rover() { return &m_rover; }
    params::Satellites* satellites() { return &m_satellites; }
    params::Messages* messages() { return &m_messages; }
    params::Battery* battery() { return &m_battery; }
    params::Antenna* antenna() { return &m_antenna; }
    params::Wifi* wifi() { return &m_wifi; }
    params::Ethernet* ethernet() { return &m_ethernet; }
    params::Led* led() { return &m_led; }

private:
    // C++ constructs members in this order whatever the initializer list says, so keep the two
    // alike.
    params::Bluetooth m_bluetooth;
    params::SerialPort m_serialPort;
    params::Tcp m_tcp;
    params::RefStation m_refStation;
    params::Rover m_rover;
    params::Satellites m_satellites;
    params::Messages m_messages;
    params::Battery m_battery;
    params::Antenna m_antenna;
    params::Wifi m_wifi;
    params::Ethernet m_ethernet;
    params::Led m_led;
};

} // namespace razero::model
