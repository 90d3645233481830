/*
 * Relays update and idle of the section to the combo of the wireless LED, which does the actual
 * work.
 */
#include "razero/model/params/Led.h"

namespace razero::model::params {

Led::Led(settings::ui::IExpanded& expanded, razero::data::params::ILed& data)
    : ExpandedObject(expanded)
    , m_wireless(data.wireless())
{
    connect(this, &Led::update, &m_wireless, &receiver::model::control::Combo::update);
    connect(this, &Led::idle, &m_wireless, &receiver::model::control::Combo::idle);
}

} // namespace razero::model::params
