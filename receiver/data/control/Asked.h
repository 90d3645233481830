#pragma once

#include <QList>

namespace receiver::data::control {

// What one parameter asked of the device and has not had answered yet, in
// the order it asked, reads and writes alike. The device answers in order,
// so an answer tagged with the parameter's id answers the oldest request
// out: a verdict ("ANS,CMD,OK" or "ANS,CMD,FAILED") the oldest write, a
// value the oldest read (a write answered with a value only when no read is
// out). The requests of the other kind asked before it are taken as passed
// over (their answers were lost), so that one lost answer does not shift
// every later one. Which of several reads' values is the latest the hub's
// turns tell (PollTurns::superseded).
class Asked
{
public:
    enum Kind { Read, Write };

    void add(Kind kind) { m_out.append(kind); }
    void clear() { m_out.clear(); }
    bool empty() const { return m_out.isEmpty(); }
    // A read or a write is still out.
    bool reading() const { return m_out.contains(Read); }
    bool writing() const { return m_out.contains(Write); }

    // What an answer answers, taken off the list.
    Kind take(bool verdict)
    {
        Kind const kind = verdict ? Write : Read;
        qsizetype const at = m_out.indexOf(kind);
        if (at >= 0) {
            m_out.remove(0, at + 1);
            return kind;
        }
        return m_out.isEmpty() ? Read : m_out.takeFirst();
    }

private:
    QList<Kind> m_out;
};

} // namespace receiver::data::control
