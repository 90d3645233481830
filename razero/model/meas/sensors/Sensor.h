#pragma once

#include "receiver/data/control/IMessage.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/model/control/String.h"

#include <QList>
#include <QObject>

#include <functional>
#include <initializer_list>

namespace razero::model::meas::sensors {

// An optional sensor asked for periodically. `valid` tells whether the last
// answer carried a reading; it is announced on every refresh, changed or not.
class Sensor : public QObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)

public:
    bool valid() const { return m_valid; }

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void update();
    void idle();
    void clear();
    void validChanged();

protected:
    Sensor(receiver::data::control::IMessage& msg, std::function<bool()> dataValid);

    // The texts to refresh, in property order; given once by the derived
    // class's constructor.
    void show(std::initializer_list<utils::model::control::String*> texts);
    // Takes the validity from the data, announces it, then refreshes the texts.
    void refresh();

private:
    receiver::data::control::IMessage& m_msg;
    std::function<bool()> const m_dataValid;
    QList<utils::model::control::String*> m_texts;
    bool m_valid = false;
};

} // namespace razero::model::meas::sensors
