/*
 * Replaces the whole record before the first signal, so a listener never reads a mix of two ports.
 */
#include "connection/model/port/serial_port/Info.h"

namespace connection::model::port::serial_port {

void Info::set(scanner::ISerialPort::Info const& info)
{
    m_info = info;
    emit manufacturerChanged();
    emit serialNumberChanged();
    emit systemLocationChanged();
    emit descriptionChanged();
}

} // namespace connection::model::port::serial_port
