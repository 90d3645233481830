/*
 * Makes the twelve parameter blocks, each from its own class and all on the same hub. The concrete
 * classes are named here alone, since the accessors in the class return interfaces, and code that
 * includes Params.h does not depend on them. A further block needs an accessor in IParams, a
 * member and override in Params and an initialiser here, listed in the order of the members.
 */
#include "razero/data/Params.h"

#include "razero/data/params/Antenna.h"
#include "razero/data/params/Battery.h"
#include "razero/data/params/Bluetooth.h"
#include "razero/data/params/Ethernet.h"
#include "razero/data/params/Led.h"
#include "razero/data/params/Messages.h"
#include "razero/data/params/RefStation.h"
#include "razero/data/params/Rover.h"
#include "razero/data/params/Satellites.h"
#include "razero/data/params/SerialPort.h"
#include "razero/data/params/Tcp.h"
#include "razero/data/params/Wifi.h"

namespace razero::data {

// Members made by their initialisers are destroyed in the reverse order,
// also when a later one fails to be made.
Params::Params(receiver::Signals& hub)
    : m_bluetooth(std::make_unique<params::Bluetooth>(hub))
    , m_serialPort(std::make_unique<params::SerialPort>(hub))
    , m_tcp(std::make_unique<params::Tcp>(hub))
    , m_refStation(std::make_unique<params::RefStation>(hub))
    , m_rover(std::make_unique<params::Rover>(hub))
    , m_satellites(std::make_unique<params::Satellites>(hub))
    , m_messages(std::make_unique<params::Messages>(hub))
    , m_battery(std::make_unique<params::Battery>(hub))
    , m_antenna(std::make_unique<params::Antenna>(hub))
    , m_wifi(std::make_unique<params::Wifi>(hub))
    , m_ethernet(std::make_unique<params::Ethernet>(hub))
    , m_led(std::make_unique<params::Led>(hub))
{
}

Params::~Params() = default;

} // namespace razero::data
