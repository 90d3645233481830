/*
 * Lets the terminal switch the modem to command mode: toCommandMode() starts the request, and a
 * confirmation reaches the attached observer.
 */
#pragma once

#include "razeroModem/data/ITerminal.h"
#include "razeroModem/data/command/CmdMode.h"

#include <QObject>

namespace razero_modem::data {

// The terminal's "+++": command mode, reported with dataUpdated().
class Terminal : public QObject, public ITerminal
{
    Q_OBJECT

public:
    explicit Terminal(receiver::Signals& hub);

    void attachObserver(receiver::data::control::IReadOnlyObserver* observer) override;
    void toCommandMode() override;

private:
    // Not owned: it must outlive this object or be detached with attachObserver(nullptr).
    receiver::data::control::IReadOnlyObserver* m_observer = nullptr;
    command::CmdMode m_cmdMode;
};

} // namespace razero_modem::data
