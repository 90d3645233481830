#include "razero/model/Params.h"

namespace razero::model {

// The numbers select where each section keeps its expanded flag.
Params::Params(settings::receiver::razero::IParams& stored, razero::data::IParams& data)
    : m_bluetooth(stored.expanded(2), data.bluetooth())
    , m_serialPort(stored.expanded(5), data.serialPort())
    , m_tcp(stored.expanded(6), data.tcp())
    , m_refStation(stored.refStation(), data.refStation())
    , m_rover(stored.expanded(3), data.rover())
    , m_satellites(stored.expanded(4), data.satellites())
    , m_messages(stored.messages(), data.messages())
    , m_battery(stored.expanded(1), data.battery())
    , m_antenna(stored.expanded(0), data.antenna())
    , m_wifi(stored.expanded(7), data.wifi())
    , m_ethernet(stored.expanded(8), data.ethernet())
    , m_led(stored.expanded(9), data.led())
{
}

} // namespace razero::model
