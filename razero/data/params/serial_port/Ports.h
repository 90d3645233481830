/*
 * Keeps the parser of the serial port lines together with the control that fills it, and reacts to
 * the disconnect signal of the hub.
 */
#pragma once

#include "razero/data/params/serial_port/IPorts.h"
#include "razero/data/params/serial_port/ports/Response.h"
#include "receiver/Signals.h"

#include <QObject>

#include <memory>

namespace razero::data::params::serial_port {

class Ports : public QObject, public IPorts
{
public:
    explicit Ports(receiver::Signals& hub);
    ~Ports() override;

    receiver::data::control::IComplex& complex() override;
    ports::IData& data() override;
    void attachObserver(razero::data::ports::IDisconnectObserver* observer) override;

private:
    // The parser outlives the control that feeds it.
    ports::Response m_response;
    // Built from a reference to m_response, so it has to follow it here; declaration order decides
    // construction and destruction, not the initializer list.
    std::unique_ptr<receiver::data::control::IComplex> const m_complex;
    razero::data::ports::IDisconnectObserver* m_observer = nullptr;
};

} // namespace razero::data::params::serial_port
