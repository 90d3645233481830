/*
 * Gives access to the Bluetooth settings as pairs of a getter, which returns a control owned by
 * the implementation, and a setter for the user's edit. Text settings are set by string, the mode
 * by index.
 */
#pragma once

#include "receiver/data/control/IEnum.h"
#include "utils/data/control/IString.h"

#include <QString>

namespace razero_modem::data {

// The Bluetooth bridge.
class IBlt
{
public:
    virtual ~IBlt() = default;

    virtual utils::data::control::IString& passPhrase() = 0;
    virtual void setPassPhrase(QString const& value) = 0;
    virtual utils::data::control::IString& pin() = 0;
    virtual void setPin(QString const& value) = 0;
    virtual utils::data::control::IString& destName() = 0;
    virtual void setDestName(QString const& value) = 0;
    // An enumerated control: setMode() takes a position among its choices, not the text the modem
    // uses.
    virtual receiver::data::control::IEnum& mode() const = 0;
    virtual void setMode(qsizetype index) = 0;
};

} // namespace razero_modem::data
