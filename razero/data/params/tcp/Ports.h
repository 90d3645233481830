/*
 * Keeps the parser of the TCP port lines together with the control that polls for them.
 */
#pragma once

#include "razero/data/params/tcp/IPorts.h"
#include "razero/data/params/tcp/ports/Response.h"
#include "receiver/Signals.h"

#include <QObject>

#include <memory>

namespace razero::data::params::tcp {

class Ports : public QObject, public IPorts
{
public:
    // The polling interval in milliseconds.
    static constexpr int period = 5000;

    explicit Ports(receiver::Signals& hub);
    ~Ports() override;

    receiver::data::control::IComplexStatus& complex() override;
    ports::IData& data() override;

private:
    // The parser outlives the control that feeds it.
    ports::Response m_response;
    // Declared after m_response so that it is destroyed first and does not outlive the parser it
    // refers to.
    std::unique_ptr<receiver::data::control::IComplexStatus> const m_complex;
};

} // namespace razero::data::params::tcp
