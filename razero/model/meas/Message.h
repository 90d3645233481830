#pragma once

#include "receiver/data/control/IMessage.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/model/control/String.h"

#include <QList>
#include <QObject>

#include <initializer_list>

namespace razero::model::meas {

// One measurement shown as texts over a periodic receiver message: `update`
// starts the message, `idle` stops it, `clear` empties its values and shows
// that. Every answer, and every silence, refreshes the texts in order.
class Message : public QObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT

public:
    // How `update` starts the message.
    enum class Start {
        // Start, then show the texts at once (the messages of every second).
        ThenRefresh,
        // Empty the values first, then start, showing nothing until the first
        // answer (the slow messages).
        AfterClear,
    };

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void update();
    void idle();
    void clear();

protected:
    Message(receiver::data::control::IMessage& msg, Start start);

    // The texts to refresh, in property order; given once by the derived
    // class's constructor.
    void show(std::initializer_list<utils::model::control::String*> texts);

private:
    void refresh();

    receiver::data::control::IMessage& m_msg;
    QList<utils::model::control::String*> m_texts;
};

} // namespace razero::model::meas
