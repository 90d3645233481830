#pragma once

#include "receiver/data/control/PollTurns.h"
#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QObject>

#include <utility>

namespace receiver::data::control {

// What one template that reads and writes a setting asked of the device, and
// what each answer is to it. The hub's turns (PollTurns) match the answers
// tagged with its id in the order the device got the requests: a read's
// answer is the owner's value, a verdict its own write's; a value when no
// read of the owner is out is data all the same; a verdict the turns gave to
// no write of the owner is nobody's.
//
// The waiter, if any, says no word came in time: it starts when a write (or,
// timing reads, a read's first request) goes out, anew while the device
// answers what was asked before, and stops once nothing it waits for is out.
// A write's verdict after it ran out is Late: it is told as any verdict,
// and what came of the write is to be read; so is a verdict of the id to no
// write, or to a read asked since, while one went without.
class Asked
{
public:
    enum class Kind { None, Read, Write, Late };

    Asked(PollTurns& turns, QObject& owner, QByteArray id, utils::ResponseWaiter* waiter = nullptr,
          bool timesReads = false)
        : m_turns(turns)
        , m_owner(owner)
        , m_id(std::move(id))
        , m_waiter(waiter)
        , m_timesReads(timesReads)
    {
    }

    // A read takes its turn, a write goes at once.
    void read(QByteArray const& line)
    {
        m_turns.read(m_owner, m_id, line, [this] {
            // A read asked again waits from its first request.
            if (m_timesReads && !(m_waiter && m_waiter->isActive()))
                wait();
        });
    }
    void write(QByteArray const& line)
    {
        m_late = false;
        m_unsettled = true;
        m_turns.write(m_owner, line);
        wait();
    }

    // What the answer being delivered is to the owner; every answer of the
    // hub goes through here.
    Kind take(QByteArray const& prefix, bool verdict)
    {
        if (prefix != m_id) {
            // The device is still at what was asked before.
            if (quint64 const heard = m_turns.lastHeard(); m_waiter && m_waiter->isActive() && heard > 0 && heard <= m_mark)
                m_waiter->reset();
            return Kind::None;
        }
        Kind kind = Kind::None;
        PollTurns::Answered const to = m_turns.answered(m_owner);
        if (to == PollTurns::Answered::Write) {
            m_unsettled = writing();
            kind = std::exchange(m_late, false) ? Kind::Late : Kind::Write;
        } else if (verdict && !writing() && std::exchange(m_unsettled, false)) {
            // A write given up went without its verdict: this is it, late,
            // also where it ends a read asked since (which is asked again).
            kind = Kind::Late;
        } else if (to == PollTurns::Answered::Read) {
            // A read of it asked after a write awaits the newer word.
            kind = m_turns.superseded(m_owner) ? Kind::None : Kind::Read;
        } else if (!verdict) {
            kind = Kind::Read;
        }
        // Nothing the waiter times is open any more.
        if (m_waiter && kind != Kind::None && !writing() && !(m_timesReads && reading()))
            m_waiter->stop();
        return kind;
    }

    // Hands the answer being delivered to the owner: `off()` first once
    // nothing it asked is open (a read it starts then stays subscribed); then
    // `read()` a value unless a write is out, `written()` its write's verdict,
    // `again()` a late one (which tells it and reads again).
    template <typename Off, typename Read, typename Written, typename Again>
    void hand(QByteArray const& prefix, bool verdict, Off off, Read read, Written written, Again again)
    {
        Kind const kind = take(prefix, verdict);
        if (kind != Kind::None && !open())
            off();
        if (kind == Kind::Read && latest())
            read();
        else if (kind == Kind::Write)
            written();
        else if (kind == Kind::Late)
            again();
    }

    // The waiter ran out: a verdict that still comes is late.
    void timedOut() { m_late = writing(); }

    bool reading() const { return m_turns.awaited(m_owner); }
    bool writing() const { return m_turns.writing(m_owner); }
    // Something asked may still be answered: the owner listens.
    bool open() const { return reading() || writing() || m_turns.owes(m_id); }
    // A value being delivered is the device's latest word: no write of the
    // owner is out, whose verdict could change it.
    bool latest() const { return !writing(); }

    void clear()
    {
        m_late = false;
        m_unsettled = false;
        if (m_waiter)
            m_waiter->stop();
    }

private:
    void wait()
    {
        m_mark = m_turns.asked();
        if (m_waiter && !m_waiter->isActive())
            m_waiter->reset();
    }

    PollTurns& m_turns;
    QObject& m_owner;
    QByteArray const m_id;
    utils::ResponseWaiter* m_waiter;
    bool const m_timesReads;
    // What the turns had sent when the last request went.
    quint64 m_mark = 0;
    bool m_late = false;
    // A write of the owner went and no verdict came to it yet.
    bool m_unsettled = false;
};

} // namespace receiver::data::control
