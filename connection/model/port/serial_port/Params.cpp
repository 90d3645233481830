/*
 * Binds each line parameter to its own setting and wires them all alike: update goes down to every
 * one, and a choice in any comes back as paramUpdated.
 */
#include "connection/model/port/serial_port/Params.h"

#include "settings/connection/port/ISerialPort.h"

namespace connection::model::port::serial_port {

Params::Params(settings::connection::port::ISerialPort& settings, QObject* parent)
    : QObject(parent)
    , m_baudRate(settings.baudRate(), this)
    , m_dataBits(settings.dataBits(), this)
    , m_parity(settings.parity(), this)
    , m_stopBits(settings.stopBits(), this)
    , m_flowControl(settings.flowControl(), this)
{
    // The getters return the common base, which lets one loop serve five different types.
    for (IParam* param : {baudRate(), dataBits(), parity(), stopBits(), flowControl()}) {
        connect(this, &Params::update, param, &IParam::update);
        connect(param, &IParam::indexChanged, this, &Params::paramUpdated);
    }
}

} // namespace connection::model::port::serial_port
