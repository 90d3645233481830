#pragma once

#include "receiver/data/control/PollTurns.h"

#include <QObject>

namespace receiver::data::control {

// What one template that reads and writes a setting has asked of the device
// and not had its word on, and what an answer tagged with the setting's id
// answers. The hub's turns (PollTurns) match each answer to what it answers
// in the order the device got them; an answer they did not match (a read
// they took as passed over, a write they gave up) is still the owner's: a
// verdict its write's, a value its read's, or its write's while it has no
// read out.
class Asked
{
public:
    enum class Kind { None, Read, Write };

    Asked(PollTurns& turns, QObject& owner)
        : m_turns(turns)
        , m_owner(owner)
    {
    }

    // A read is asked, a write is sent (through the turns).
    void read(QByteArray const& id, QByteArray const& line)
    {
        m_reading = true;
        m_turns.read(m_owner, id, line);
    }
    void write(QByteArray const& line)
    {
        m_writing = true;
        m_turns.write(m_owner, line);
    }

    // What the answer being delivered answers; a read's and a write's once
    // the turns have nothing more of them out.
    Kind take(bool verdict)
    {
        Kind const kind = sort(verdict);
        if (kind == Kind::Read)
            m_reading = m_turns.unanswered(m_owner);
        else if (kind == Kind::Write)
            m_writing = m_turns.writing(m_owner);
        return kind;
    }

    // The read answer just taken is older than the answer to a later read
    // still awaited.
    bool superseded() const { return m_turns.superseded(m_owner); }
    bool reading() const { return m_reading; }
    bool writing() const { return m_writing; }
    bool open() const { return m_reading || m_writing; }
    // What was written is given up: its verdict, if it comes, is none.
    void giveUpWrites() { m_writing = false; }
    void clear()
    {
        m_reading = false;
        m_writing = false;
    }

private:
    Kind sort(bool verdict) const
    {
        switch (m_turns.answered(m_owner)) {
        case PollTurns::Answered::Read:
            return Kind::Read;
        case PollTurns::Answered::Write:
            return Kind::Write;
        case PollTurns::Answered::Other:
            break;
        }
        if (verdict)
            return m_writing ? Kind::Write : Kind::None;
        if (m_reading)
            return Kind::Read;
        return m_writing ? Kind::Write : Kind::None;
    }

    PollTurns& m_turns;
    QObject& m_owner;
    bool m_reading = false;
    bool m_writing = false;
};

} // namespace receiver::data::control
