/*
 * Ties a receiver message to the texts that show it: signals drive the message, and its callbacks
 * make the texts read their data again.
 */
#include "razero/model/meas/Message.h"

namespace razero::model::meas {

Message::Message(receiver::data::control::IMessage& msg, Start start)
    : m_msg(msg)
{
    m_msg.attachObserver(this);
    if (start == Start::ThenRefresh) {
        connect(this, &Message::update, this, [this] {
            m_msg.start();
            refresh();
        });
    } else {
        connect(this, &Message::update, this, [this] {
            // Cleared before the start, so that the clearing cannot wipe an answer to it.
            m_msg.clear();
            m_msg.start();
        });
    }
    connect(this, &Message::idle, this, [this] { m_msg.stop(); });
    connect(this, &Message::clear, this, [this] {
        m_msg.clear();
        refresh();
    });
}

void Message::dataUpdated()
{
    refresh();
}

void Message::errorOccured()
{
    // A failure refreshes too, so the view shows whatever the data holds after it.
    refresh();
}

void Message::show(std::initializer_list<utils::model::control::String*> texts)
{
    m_texts = texts;
}

void Message::refresh()
{
    // as_const keeps the range loop from detaching the implicitly shared list.
    for (utils::model::control::String* text : std::as_const(m_texts))
        emit text->update();
}

} // namespace razero::model::meas
