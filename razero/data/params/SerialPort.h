/*
 * Owns the serial port list behind its interface; the const pointer is never reseated, so a
 * reference from ports() holds as long as this object lives.
 */
#pragma once

#include "razero/data/params/ISerialPort.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params {

class SerialPort : public ISerialPort
{
public:
    explicit SerialPort(receiver::Signals& hub);
    ~SerialPort() override;

    SerialPort(SerialPort const&) = delete;
    SerialPort& operator=(SerialPort const&) = delete;

    serial_port::IPorts& ports() override;

private:
    std::unique_ptr<serial_port::IPorts> const m_ports;
};

} // namespace razero::data::params
