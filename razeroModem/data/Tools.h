#pragma once

#include "razeroModem/data/ITools.h"
#include "razeroModem/data/tools/Reset.h"

namespace razero_modem::data {

// The modem's tools: the restart.
class Tools final : public ITools
{
public:
    explicit Tools(receiver::Signals& hub);

    tools::IReset& reset() override;

private:
    tools::Reset m_reset;
};

} // namespace razero_modem::data
