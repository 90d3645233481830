/*
 * Holds what the battery views show: a validity flag, an error text and one text object per value.
 * The flag and the error are copies kept to detect changes, so their signals come only when they
 * differ from the last ones, while the value texts are told to update on every valid answer.
 */
#pragma once

#include "razero/data/params/IBattery.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/model/control/ExpandedObject.h"
#include "utils/model/control/String.h"

#include <QString>

namespace razero::model::params {

// The battery section, polled between update and idle. While the receiver's
// answer is not valid the error text is shown instead of the values, which
// keep their last texts.
class Battery : public receiver::model::control::ExpandedObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(utils::model::control::String* voltage READ voltage CONSTANT)
    Q_PROPERTY(utils::model::control::String* temperature READ temperature CONSTANT)
    Q_PROPERTY(utils::model::control::String* capacity READ capacity CONSTANT)
    Q_PROPERTY(utils::model::control::String* fullDischargeTime READ fullDischargeTime CONSTANT)
    Q_PROPERTY(utils::model::control::String* dischargeCurrent READ dischargeCurrent CONSTANT)
    Q_PROPERTY(utils::model::control::String* batteryCapacity READ batteryCapacity CONSTANT)
    Q_PROPERTY(utils::model::control::String* health READ health CONSTANT)

public:
    // The data is kept by reference and used by the connected handlers, so it must outlive this
    // object.
    Battery(settings::ui::IExpanded& expanded, razero::data::params::IBattery& data);

    bool valid() const { return m_valid; }
    QString error() const { return m_error; }
    // The address of a member, the same for the object's whole life, which is why the property can
    // be constant.
    utils::model::control::String* voltage() { return &m_voltage; }
    utils::model::control::String* temperature() { return &m_temperature; }
    utils::model::control::String* capacity() { return &m_capacity; }
    utils::model::control::String* fullDischargeTime() { return &m_fullDischargeTime; }
    utils::model::control::String* dischargeCurrent() { return &m_dischargeCurrent; }
    utils::model::control::String* batteryCapacity() { return &m_batteryCapacity; }
    utils::model::control::String* health() { return &m_health; }

    void dataUpdated() override;
    // Changes nothing shown here; validity and error text move only in dataUpdated().
    void errorOccured() override;

signals:
    void update();
    void idle();
    // Drops what the message holds and evaluates the data again at once.
    void clear();
    void validChanged();
    void errorChanged();

private:
    razero::data::params::IBattery& m_data;
    // A text added here must also join the list in dataUpdated(), or it will not be updated.
    utils::model::control::String m_voltage;
    utils::model::control::String m_temperature;
    utils::model::control::String m_capacity;
    utils::model::control::String m_fullDischargeTime;
    utils::model::control::String m_dischargeCurrent;
    utils::model::control::String m_batteryCapacity;
    utils::model::control::String m_health;
    // Starts as false, so a first valid answer is announced, while a first invalid one shows up
    // only through the error text.
    bool m_valid = false;
    // Empty until the first invalid answer brings a text.
    QString m_error;
};

} // namespace razero::model::params
