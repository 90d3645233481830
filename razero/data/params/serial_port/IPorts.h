/*
 * Offers the serial port list in two halves: complex() for running the read, data() for the
 * resulting lines.
 */
#pragma once

#include "razero/data/params/serial_port/ports/IData.h"
#include "receiver/data/control/IComplex.h"

namespace razero::data::params::serial_port {

class IPorts
{
public:
    virtual ~IPorts() = default;

    virtual receiver::data::control::IComplex& complex() = 0;
    virtual ports::IData& data() = 0;
};

} // namespace razero::data::params::serial_port
