/*
 * Polls the battery message and sends each answer through dataUpdated(), which either updates the
 * seven texts or takes over the error text. Clearing and a change of language go through the same
 * method, so validity and error are decided in one place.
 */
#include "razero/model/params/Battery.h"

#include "utils/Language.h"

namespace razero::model::params {

Battery::Battery(settings::ui::IExpanded& expanded, razero::data::params::IBattery& data)
    : ExpandedObject(expanded)
    , m_data(data)
    , m_voltage(data.voltage())
    , m_temperature(data.temperature())
    , m_capacity(data.capacity())
    , m_fullDischargeTime(data.fullDischargeTime())
    , m_dischargeCurrent(data.dischargeCurrent())
    , m_batteryCapacity(data.batteryCapacity())
    , m_health(data.health())
{
    m_data.msg().attachObserver(this);
    connect(this, &Battery::update, this, [this] {
        m_data.msg().clear();
        m_data.msg().start();
    });
    connect(this, &Battery::idle, this, [this] { m_data.msg().stop(); });
    connect(this, &Battery::clear, this, [this] {
        m_data.msg().clear();
        dataUpdated();
    });
    // The error text is read again in the new language.
    connect(&utils::Language::instance(), &utils::Language::changed, this, [this] {
        // While the values are shown no error text is visible, so nothing is read again.
        if (!m_valid)
            dataUpdated();
    });
}

void Battery::dataUpdated()
{
    bool const valid = m_data.valid();
    if (valid != m_valid) {
        m_valid = valid;
        emit validChanged();
    }
    if (m_valid) {
        for (utils::model::control::String* text : { &m_voltage, &m_temperature, &m_capacity, &m_fullDischargeTime,
                                                     &m_dischargeCurrent, &m_batteryCapacity, &m_health })
            emit text->update();
        // The last error text is kept. If the same error returns after a valid answer, only
        // validChanged() is emitted, as the text has not changed.
        return;
    }
    QString const error = m_data.error();
    if (error != m_error) {
        m_error = error;
        emit errorChanged();
    }
}

void Battery::errorOccured()
{
}

} // namespace razero::model::params
