#pragma once

#include "razero/data/params/ethernet/IStatus.h"

namespace razero::data::params {

// The receiver's Ethernet port.
class IEthernet
{
public:
    virtual ~IEthernet() = default;

    virtual ethernet::IStatus& status() = 0;
};

} // namespace razero::data::params
