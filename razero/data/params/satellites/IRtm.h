#pragma once

#include "razero/data/params/satellites/rtm/IData.h"
#include "razero/data/ports/IDisconnectObserver.h"
#include "receiver/data/control/IComplex.h"

namespace razero::data::params::satellites {

class IRtm
{
public:
    virtual ~IRtm() = default;

    virtual receiver::data::control::IComplex& complex() = 0;
    virtual rtm::IData& data() = 0;
    // Told when the receiver goes away, once what it answered is dropped.
    // One observer; a later call replaces it.
    virtual void attachObserver(razero::data::ports::IDisconnectObserver* observer) = 0;
};

} // namespace razero::data::params::satellites
