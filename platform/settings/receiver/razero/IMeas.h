#pragma once

#include "settings/ui/IExpanded.h"

namespace settings::receiver::razero {

// The sections of the measurements view: navigation data and sensors.
class IMeas
{
public:
    virtual ~IMeas() = default;

    virtual ui::IExpanded& current() = 0;
    virtual ui::IExpanded& sensors() = 0;
};

} // namespace settings::receiver::razero
