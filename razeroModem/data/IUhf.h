/*
 * Gives access to the radio's settings and its read-only values. A setting has a getter for its
 * control and a setter that takes text, an index or a bool, depending on the kind of control.
 * Values without a setter can only be read.
 */
#pragma once

#include "receiver/data/control/IBool.h"
#include "receiver/data/control/IEnum.h"
#include "utils/data/control/IString.h"

#include <QString>

namespace razero_modem::data {

// The UHF radio.
class IUhf
{
public:
    virtual ~IUhf() = default;

    virtual utils::data::control::IString& ser() = 0;
    virtual utils::data::control::IString& sRev() = 0;
    // Text here, unlike the rx() and tx() of IRoute, which are enumerated controls for data
    // routing.
    virtual utils::data::control::IString& rx() = 0;
    virtual void setRx(QString const& value) = 0;
    virtual utils::data::control::IString& tx() = 0;
    virtual void setTx(QString const& value) = 0;
    virtual utils::data::control::IString& flow() = 0;
    virtual utils::data::control::IString& fupp() = 0;
    // A setting chosen by index; the pwr() of IAdc is a separate, read-only text.
    virtual receiver::data::control::IEnum& pwr() = 0;
    virtual void setPwr(qsizetype index) = 0;
    virtual receiver::data::control::IEnum& mode() = 0;
    virtual void setMode(qsizetype index) = 0;
    virtual receiver::data::control::IEnum& prt() = 0;
    virtual void setPrt(qsizetype index) = 0;
    // sbaud and baud are two separate settings, each with its own list, so an index for one must
    // not be used for the other.
    virtual receiver::data::control::IEnum& sbaud() = 0;
    virtual void setSbaud(qsizetype index) = 0;
    virtual receiver::data::control::IEnum& baud() = 0;
    virtual void setBaud(qsizetype index) = 0;
    virtual receiver::data::control::IBool& supply() = 0;
    virtual void setSupply(bool value) = 0;
};

} // namespace razero_modem::data
