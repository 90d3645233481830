/*
 * Puts a single combo for the wireless LED into an expandable section; the views bind to the combo
 * and control it through the section's signals.
 */
#pragma once

#include "razero/data/params/ILed.h"
#include "receiver/model/control/Combo.h"
#include "receiver/model/control/ExpandedObject.h"

namespace razero::model::params {

// The LED section: what the wireless LED shows.
class Led : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(receiver::model::control::Combo* wireless READ wireless CONSTANT)

public:
    Led(settings::ui::IExpanded& expanded, razero::data::params::ILed& data);

    receiver::model::control::Combo* wireless() { return &m_wireless; }

signals:
    void update();
    void idle();

private:
    // Owned here; wireless() hands out its address.
    receiver::model::control::Combo m_wireless;
};

} // namespace razero::model::params
