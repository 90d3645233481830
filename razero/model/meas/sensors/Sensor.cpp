/*
 * Links one polled message to the views. Emitting update starts the polling and idle stops it;
 * answers and errors come back through the observer calls and end in refresh(), which asks the
 * data for its validity and has the registered texts updated.
 */
#include "razero/model/meas/sensors/Sensor.h"

#include <utility>

namespace razero::model::meas::sensors {

Sensor::Sensor(receiver::data::control::IMessage& msg, std::function<bool()> dataValid)
    : m_msg(msg)
    , m_dataValid(std::move(dataValid))
{
    m_msg.attachObserver(this);
    connect(this, &Sensor::update, this, [this] {
        m_msg.clear();
        m_msg.start();
    });
    connect(this, &Sensor::idle, this, [this] { m_msg.stop(); });
    connect(this, &Sensor::clear, this, [this] {
        // Refreshed here directly, so the views follow the clearing without waiting for the next
        // answer.
        m_msg.clear();
        refresh();
    });
}

void Sensor::dataUpdated()
{
    refresh();
}

void Sensor::errorOccured()
{
    // The views see the reading drop out first, then what the data holds.
    m_valid = false;
    emit validChanged();
    refresh();
}

void Sensor::show(std::initializer_list<utils::model::control::String*> texts)
{
    m_texts = texts;
}

void Sensor::refresh()
{
    m_valid = m_dataValid();
    emit validChanged();
    // std::as_const keeps the loop from detaching the QList, which would copy it if it were
    // shared.
    for (utils::model::control::String* text : std::as_const(m_texts))
        emit text->update();
}

} // namespace razero::model::meas::sensors
