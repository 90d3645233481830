#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/IComplex.h"
#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QObject>

namespace receiver::data::control {
class PollTurns;
}

namespace razero::data::params::bluetooth::params {

class Response;

// The read of the Bluetooth settings by the state command. It takes its turn
// at the receiver like any read (PollTurns), which asks it again until the
// receiver answers it. Its wait, 2 x 2000 ms, starts when it first goes and
// starts anew while the receiver answers what was asked before it, as an
// exchange waits (Asked): a receiver working through the reads ahead of it
// is slow, not silent. The wait is anchored at the read's first request, not
// at the copies the turns send later, so a receiver that answers everything
// but this read is told silent all the same. When the wait runs out the
// observer hears silent() and the settings held stay.
//
// An answer tagged with the id replaces the settings and the observer reads
// them again; "ANS,CMD,FAILED" changes nothing and is an error. An answer
// that ends another owner's read of the same line (the state poll's) and
// none of this one's is not its word, nor is the answer to a read asked
// before a command that a newer read of it awaits. A receiver that went away
// leaves nothing behind.
class Read : public QObject, public receiver::data::control::IComplex
{
public:
    Read(receiver::Signals& hub, Response& response);

    void attachObserver(receiver::data::control::IReadOnlyObserver* observer) override { m_observer = observer; }
    void request() override;
    // Asks no more; an answer to a read at the receiver is still taken.
    void stop() override;
    void clear() override;

private:
    void went();
    void responsed(QByteArray const& body, QByteArray const& prefix);
    void silence();
    void disconnected();
    // With nothing of its own asked, out or owed, no answer of its kind is
    // its word any more.
    void listenNoMore();
    void unlisten();

    receiver::Signals& m_hub;
    receiver::data::control::PollTurns& m_turns;
    Response& m_response;
    receiver::data::control::IReadOnlyObserver* m_observer = nullptr;
    QByteArray const m_id;
    QByteArray const m_request;
    utils::ResponseWaiter m_waiter;
    // The turns' count of requests when the read first went in this wait;
    // 0: not gone yet.
    quint64 m_mark = 0;
    // Asked and not answered since.
    bool m_asking = false;
};

} // namespace razero::data::params::bluetooth::params
