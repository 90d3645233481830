/*
 * Keeps what a protocol reports to its observer, so a test can check the number, order and timing
 * of verdicts.
 */
#pragma once

#include "receiver/IProtocolObserver.h"

#include <QElapsedTimer>
#include <QList>

// Records the verdicts a protocol reports, with the time since its creation.
class ObserverRecorder : public receiver::IProtocolObserver
{
public:
    ObserverRecorder() { clock.start(); }

    void confirmOccured(settings::connection::IReceiverProtocol::enum_t protocol) override
    {
        occured.append(protocol);
        at.append(clock.elapsed());
    }
    void confirmFailed() override
    {
        ++failed;
        // Both kinds of verdict share this list: one success and one failure give two times, and
        // verdicts() returns 2.
        at.append(clock.elapsed());
    }
    int verdicts() const { return int(occured.size()) + failed; }

    QList<int> occured;
    int failed = 0;
    QList<qint64> at;
    QElapsedTimer clock;
};
