#pragma once

#include "razero/protocol/IConfirm.h"
#include "receiver/IProtocolObserver.h"
#include "receiver/Signals.h"
#include "receiver/protocol/Command.h"
#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>

namespace razero::protocol {

// Recognises a Razero receiver: sends one version request and waits a second
// for any answer carrying its id. The verdict goes to the observer. The
// request is asked once, and nothing of it is left to go after the attempt
// ends.
class Confirm : public QObject, public IConfirm
{
    Q_OBJECT

public:
    // How long the receiver has to answer the probe, in ms.
    static constexpr int answerMs = 1000;

    Confirm(receiver::Signals& hub, receiver::IProtocolObserver& observer);
    ~Confirm() override;

    void start() override;
    // Ends a recognition without a verdict.
    void stop();

    void responsed(QByteArray const& value, QByteArray const& prefix);

private:
    void timedOut();
    void finish();

    receiver::Signals& m_hub;
    receiver::IProtocolObserver& m_observer;
    receiver::protocol::Command const m_probe{"VER", "VER"};
    utils::ResponseWaiter m_waiter{answerMs, 1};
    QMetaObject::Connection m_answers;
};

} // namespace razero::protocol
