#pragma once

#include "razeroModem/data/command/CmdMode.h"
#include "razeroModem/data/tools/IReset.h"

#include <QByteArray>
#include <QObject>

namespace razero_modem::data::tools {

// Restarts the modem: command mode, then the restart command. No answer is
// awaited.
class Reset : public QObject, public IReset
{
public:
    explicit Reset(receiver::Signals& hub);

    void attachObserver(IResetObserver* observer) override;
    void restart() override;

private:
    receiver::Signals& m_hub;
    IResetObserver* m_observer = nullptr;
    command::CmdMode m_cmdMode;
    QByteArray const m_restart;
};

} // namespace razero_modem::data::tools
