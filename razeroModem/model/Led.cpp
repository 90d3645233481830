/*
 * Ties the single LED choice to its data in both directions.
 */
#include "razeroModem/model/Led.h"

#include "razeroModem/data/ILed.h"

namespace razero_modem::model {

Led::Led(settings::ISettingValue<bool>& expanded, data::ILed& data)
    : ExpandedObject(expanded)
    , m_status(data.status())
{
    connect(this, &Led::update, &m_status, &control::Enum::update);
    connect(&m_status, &control::Enum::setValue, this, [this, &data](qsizetype index) {
        data.setStatus(index);
        // Goes through the section's own update(), which the connection above passes on to
        // m_status.
        emit update();
    });
}

} // namespace razero_modem::model
