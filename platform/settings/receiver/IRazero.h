#pragma once

#include "settings/receiver/razero/IFile.h"
#include "settings/receiver/razero/IMeas.h"
#include "settings/receiver/razero/IParams.h"
#include "settings/receiver/razero/ITools.h"

namespace settings::receiver {

// Settings of the views of a Razero receiver.
class IRazero
{
public:
    virtual ~IRazero() = default;

    virtual razero::IFile& file() = 0;
    virtual razero::ITools& tools() = 0;
    virtual razero::IParams& params() = 0;
    virtual razero::IMeas& meas() = 0;
};

} // namespace settings::receiver
