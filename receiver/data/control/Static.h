#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/CommandOf.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/control/IStatic.h"
#include "receiver/data/control/PollTurns.h"
#include "receiver/protocol/Command.h"
#include "utils/data/control/String.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace receiver::data::control {

// One read-only value read on demand: the whole body of the first answer
// tagged with the id becomes the value, under the descriptor's
// `static QString title()`. There is no time-out: an unanswered request
// takes the first answer with its id whenever it comes.
template <typename Format, typename Cmd>
class Static : public QObject, public IStatic
{
public:
    explicit Static(receiver::Signals& hub)
        : m_signals(hub)
        , m_command(commandOf<Cmd>())
    {
    }

    Static(Static const&) = delete;
    Static& operator=(Static const&) = delete;

    void attachObserver(IReadOnlyObserver* observer) override { m_observer = observer; }

    void request() override
    {
        QObject::connect(&m_signals, &receiver::Signals::responsed, this, &Static::responsed);
        PollTurns::of(m_signals).read(*this, m_command.id, Format::defaultCommand(m_command));
    }

    void clear() override
    {
        m_data.clear(utils::data::control::IString::Both);
        if (m_observer)
            m_observer->dataUpdated();
    }

    utils::data::control::IString const& data() const override { return m_data; }

private:
    void responsed(QByteArray const& body, QByteArray const& prefix)
    {
        if (prefix != m_command.id)
            return;
        // One request, one taken answer; unsubscribed before the observer
        // runs, so a request it makes at once stays subscribed.
        QObject::disconnect(&m_signals, &receiver::Signals::responsed, this, &Static::responsed);
        m_data.set(&Cmd::title, QString::fromUtf8(body));
        if (m_observer)
            m_observer->dataUpdated();
    }

    receiver::Signals& m_signals;
    IReadOnlyObserver* m_observer = nullptr;
    receiver::protocol::Command const m_command;
    utils::data::control::String m_data;
};

} // namespace receiver::data::control
