/*
 * Declares the stored form of a serial line: six members held by value, lent out through interface
 * references. The const accessors let snapshot() and set() read from settings they may not change.
 */
#pragma once

#include "settings/Value.h"
#include "settings/connection/port/ISerialPort.h"
#include "settings/connection/port/serial_port/Param.h"

#include <QVariantMap>

namespace settings::connection::port {

// Serial line settings stored below one group: "portName", "baudRate",
// "dataBits", "parity", "stopBits", "flowControl" (all texts).
class SerialPort final : public ISerialPort
{
public:
    SerialPort(Storage& storage, QString const& group);

    // Every value of settings by its key below the group.
    static QVariantMap snapshot(ISerialPort const& settings);

    ISettingValue<QString>& portName() override;
    ISettingValue<QString> const& portName() const override;
    serial_port::IParam& baudRate() override;
    serial_port::IParam const& baudRate() const override;
    serial_port::IParam& dataBits() override;
    serial_port::IParam const& dataBits() const override;
    serial_port::IIndexedParam& parity() override;
    serial_port::IIndexedParam const& parity() const override;
    serial_port::IIndexedParam& stopBits() override;
    serial_port::IIndexedParam const& stopBits() const override;
    serial_port::IIndexedParam& flowControl() override;
    serial_port::IIndexedParam const& flowControl() const override;

    QString info() const override;
    void set(ISerialPort const& other) override;

private:
    // A free text with no list of choices, unlike the five parameters below.
    Value<QString> portName_;
    // The five parameters share one class; the accessors decide what a caller sees, IParam for
    // baud rate and data bits and IIndexedParam for the other three.
    serial_port::Param baudRate_;
    serial_port::Param dataBits_;
    serial_port::Param parity_;
    serial_port::Param stopBits_;
    serial_port::Param flowControl_;
};

} // namespace settings::connection::port
