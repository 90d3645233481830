/*
 * Collects the serial line parameters under one object, so that its owner sends one update and
 * hears one paramUpdated for all of them. Each parameter stores its own choice; this class only
 * passes signals.
 */
#pragma once

#include "connection/model/port/serial_port/BaudRateParam.h"
#include "connection/model/port/serial_port/DataBitsParam.h"
#include "connection/model/port/serial_port/FlowControlParam.h"
#include "connection/model/port/serial_port/ParityParam.h"
#include "connection/model/port/serial_port/StopBitsParam.h"

namespace settings::connection::port {
class ISerialPort;
}

namespace connection::model::port::serial_port {

// The five line parameters of the next new serial connection.
class Params : public QObject
{
    Q_OBJECT
    Q_PROPERTY(connection::model::port::serial_port::IParam* baudRate READ baudRate CONSTANT)
    Q_PROPERTY(connection::model::port::serial_port::IParam* dataBits READ dataBits CONSTANT)
    Q_PROPERTY(connection::model::port::serial_port::IParam* parity READ parity CONSTANT)
    Q_PROPERTY(connection::model::port::serial_port::IParam* stopBits READ stopBits CONSTANT)
    Q_PROPERTY(connection::model::port::serial_port::IParam* flowControl READ flowControl CONSTANT)

public:
    // The settings must outlive this object, as the parameters write to them at every choice.
    explicit Params(settings::connection::port::ISerialPort& settings, QObject* parent = nullptr);

    // The pointers lead to members and stay the same for the object's life, which is why the
    // properties are CONSTANT.
    IParam* baudRate() { return &m_baudRate; }
    IParam* dataBits() { return &m_dataBits; }
    IParam* parity() { return &m_parity; }
    IParam* stopBits() { return &m_stopBits; }
    IParam* flowControl() { return &m_flowControl; }

signals:
    // Makes every parameter announce its name again; the chosen rows are not touched.
    void update();
    void idle();
    // A parameter was chosen.
    void paramUpdated();

private:
    // Separate types because each supplies its own translated name through nameChild.
    BaudRateParam m_baudRate;
    DataBitsParam m_dataBits;
    ParityParam m_parity;
    StopBitsParam m_stopBits;
    FlowControlParam m_flowControl;
};

} // namespace connection::model::port::serial_port
