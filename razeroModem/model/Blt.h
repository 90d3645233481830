/*
 * Groups one choice and three texts into a section whose open or closed state comes from the
 * settings. The getters give out the controls, and the constructor connects their write signals to
 * the data. Params emits update() when a configuration has arrived.
 */
#pragma once

#include "razeroModem/model/control/Edit.h"
#include "razeroModem/model/control/Enum.h"
#include "receiver/model/control/ExpandedObject.h"

namespace razero_modem::data {
class IBlt;
}

namespace razero_modem::model {

// The Bluetooth section.
class Blt : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(razero_modem::model::control::Enum* mode READ mode CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Edit* passPhrase READ passPhrase CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Edit* pin READ pin CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Edit* destName READ destName CONSTANT)

public:
    // data is captured by reference in the connections, so it must outlive this object.
    Blt(settings::ISettingValue<bool>& expanded, data::IBlt& data);

    control::Enum* mode() { return &m_mode; }
    control::Edit* passPhrase() { return &m_passPhrase; }
    control::Edit* pin() { return &m_pin; }
    control::Edit* destName() { return &m_destName; }

signals:
    void update();
    void idle();

private:
    control::Enum m_mode;
    control::Edit m_passPhrase;
    control::Edit m_pin;
    control::Edit m_destName;
};

} // namespace razero_modem::model
