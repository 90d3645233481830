/*
 * Offers the TCP port list in two halves: complex() for the polled read, data() for the rows.
 */
#pragma once

#include "razero/data/params/tcp/ports/IData.h"
#include "receiver/data/control/IComplexStatus.h"

namespace razero::data::params::tcp {

class IPorts
{
public:
    virtual ~IPorts() = default;

    virtual receiver::data::control::IComplexStatus& complex() = 0;
    virtual ports::IData& data() = 0;
};

} // namespace razero::data::params::tcp
