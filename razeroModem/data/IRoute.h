#pragma once

#include "receiver/data/control/IEnum.h"

#include <QtGlobal>

namespace razero_modem::data {

// Where received and sent data are routed.
class IRoute
{
public:
    virtual ~IRoute() = default;

    virtual receiver::data::control::IEnum& rx() const = 0;
    virtual receiver::data::control::IEnum& tx() const = 0;
    virtual void setRx(qsizetype index) = 0;
    virtual void setTx(qsizetype index) = 0;
};

} // namespace razero_modem::data
