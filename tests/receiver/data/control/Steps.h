#pragma once

#include "receiver/Signals.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace test {

// Plays what a parameter is asked and what its device answers, in order:
// "read", "write:<value>", "answer:<body>" (tagged `id`) and "disconnect".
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
        else if (step.startsWith(writing))
            write(step.mid(writing.size()));
        else if (step.startsWith(answer))
            emit hub.responsed(step.mid(answer.size()).toLatin1(), id);
        else
            qFatal("no such step: %s", qPrintable(step));
    }
}

} // namespace test
