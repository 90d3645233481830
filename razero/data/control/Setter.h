#pragma once

#include "razero/data/control/Exchange.h"
#include "razero/protocol/command/Format.h"
#include "receiver/Signals.h"
#include "receiver/protocol/Command.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDebug>
#include <QObject>

#include <functional>

namespace razero::data::control {

// Writes one receiver setting and tells the observer the verdict: accepted
// only on the answer "ANS,CMD,OK", refused on any other answer, a time-out
// after 2 x 2000 ms of silence. Observer gives validSendOccured(),
// errorSendOccured() and timeoutOccured(). Answers that may echo a secret
// are logged through the mask.
template <typename Observer>
class Setter
{
public:
    using Mask = std::function<QByteArray(QByteArray const&)>;

    Setter(receiver::Signals& hub, receiver::protocol::Command command, QObject* owner, Mask mask = {})
        : m_command(std::move(command))
        , m_mask(std::move(mask))
        , m_exchange(new Exchange(
              hub, m_command.id, 2000, 2, [this](QByteArray const& body, Exchange::Kind) { answered(body); },
              [this](Exchange::Kind) { silence(); }, owner))
    {
    }

    Setter(Setter const&) = delete;
    Setter& operator=(Setter const&) = delete;

    void attachObserver(Observer* observer) { m_observer = observer; }

    void write(QByteArrayView value)
    {
        m_exchange->write(razero::protocol::command::Format::setCommand(m_command, value));
    }

private:
    void answered(QByteArray const& body)
    {
        bool const accepted = body == "ANS,CMD,OK";
        if (!accepted)
            qDebug() << m_command.id << "refused:" << (m_mask ? m_mask(body) : body);
        if (!m_observer)
            return;
        if (accepted)
            m_observer->validSendOccured();
        else
            m_observer->errorSendOccured();
    }

    void silence()
    {
        if (m_observer)
            m_observer->timeoutOccured();
    }

    receiver::protocol::Command const m_command;
    Mask const m_mask;
    Observer* m_observer = nullptr;
    Exchange* const m_exchange;
};

} // namespace razero::data::control
