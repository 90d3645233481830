#pragma once

#include "razero/data/tools/IResetReceiver.h"
#include "receiver/Signals.h"

#include <QObject>

namespace razero::data::tools {

// Fire and forget: every call emits its line on the hub, whatever the state
// of the connection; answers are neither awaited nor read.
class ResetReceiver : public QObject, public IResetReceiver
{
    Q_OBJECT

public:
    explicit ResetReceiver(receiver::Signals& hub);

    void clear() override;
    void resetHard() override;
    void resetFast() override;
    void shutdown() override;

private:
    receiver::Signals& m_hub;
};

} // namespace razero::data::tools
