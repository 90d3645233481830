/*
 * Offers one choice in a collapsible section. Writing it reaches the data through the connections
 * made in the constructor.
 */
#pragma once

#include "razeroModem/model/control/Enum.h"
#include "receiver/model/control/ExpandedObject.h"

namespace razero_modem::data {
class ILed;
}

namespace razero_modem::model {

// The LED section.
class Led : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(razero_modem::model::control::Enum* status READ status CONSTANT)

public:
    Led(settings::ISettingValue<bool>& expanded, data::ILed& data);

    control::Enum* status() { return &m_status; }

signals:
    // Emitted by Params after a configuration read, and by the section itself after a write.
    void update();
    void idle();

private:
    control::Enum m_status;
};

} // namespace razero_modem::model
