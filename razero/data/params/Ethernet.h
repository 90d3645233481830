#pragma once

#include "razero/data/params/IEthernet.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params {

// The receiver's Ethernet port and its state.
class Ethernet : public IEthernet
{
public:
    explicit Ethernet(receiver::Signals& hub);
    ~Ethernet() override;

    ethernet::IStatus& status() override { return *m_status; }

private:
    std::unique_ptr<ethernet::IStatus> const m_status;
};

} // namespace razero::data::params
