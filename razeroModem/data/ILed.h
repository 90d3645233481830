/*
 * Gives access to the LED's one setting, an enumerated control that is changed by index.
 */
#pragma once

#include "receiver/data/control/IEnum.h"

#include <QtGlobal>

namespace razero_modem::data {

// The status LED.
class ILed
{
public:
    virtual ~ILed() = default;

    virtual receiver::data::control::IEnum& status() const = 0;
    virtual void setStatus(qsizetype index) = 0;
};

} // namespace razero_modem::data
