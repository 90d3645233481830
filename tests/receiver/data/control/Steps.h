#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/PollTurns.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

namespace test {

// Plays what a parameter is asked and what its device answers, in order:
// "read", "write:<value>", "answer:<body>" (tagged `id`), "disconnect", and
// "hold": the device is silent until the hub's turns give up the request
// it works on (and ask a one-shot read again).
inline bool hold(receiver::Signals& hub)
{
    auto const& turns = receiver::data::control::PollTurns::of(hub);
    qsizetype const taken = turns.taken();
    quint64 const asked = turns.asked();
    return taken > 0 && QTest::qWaitFor([&] { return turns.taken() < taken || turns.asked() > asked; }, 5000);
}

template <typename Read, typename Write>
void play(receiver::Signals& hub, QByteArray const& id, QStringList const& steps, Read read, Write write)
{
    QString const writing = "write:";
    QString const answer = "answer:";
    for (QString const& step : steps) {
        if (step == "read")
            read();
        else if (step == "disconnect")
            emit hub.disconnected();
        else if (step == "hold")
            QVERIFY(hold(hub));
        else if (step.startsWith(writing))
            write(step.mid(writing.size()));
        else if (step.startsWith(answer))
            emit hub.responsed(step.mid(answer.size()).toLatin1(), id);
        else
            qFatal("no such step: %s", qPrintable(step));
    }
}

} // namespace test
