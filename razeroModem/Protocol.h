#pragma once

#include "razeroModem/data/command/CmdMode.h"
#include "receiver/IProtocol.h"
#include "utils/ResponseWaiter.h"

#include <QObject>

namespace receiver {
class IProtocolObserver;
class Signals;
}

namespace razero_modem {

// Recognises a Razero modem: it counts as found when it confirms command mode
// within 1000 ms, and is reported once its answers are all read (the answer
// to a probe may follow the confirmation). Each confirm() ends in exactly one
// verdict.
class Protocol : public QObject, public receiver::IProtocol
{
public:
    // How long the modem has to confirm command mode, in ms.
    static constexpr int confirmMs = 1000;

    Protocol(receiver::Signals& hub, receiver::IProtocolObserver& observer);

    void confirm(authorization_t authorization) override;
    void setDownloadMode(bool value) override;

private:
    void onValid();
    void onTimeout();

    receiver::Signals& m_hub;
    receiver::IProtocolObserver& m_observer;
    data::command::CmdMode m_cmdMode;
    utils::ResponseWaiter m_waiter;
};

} // namespace razero_modem
