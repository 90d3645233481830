#pragma once

#include "receiver/model/control/ExpandedObject.h"

namespace settings::ui {
class IExpanded;
}
namespace razero::data::tools {
class IResetReceiver;
}

namespace razero::model::tools {

// The reset section: each action sends its command at once and, a moment
// later, tells the views that the receiver is going away, so that they close
// the port and reconnect. No answer is awaited.
class ResetReceiver : public receiver::model::control::ExpandedObject
{
    Q_OBJECT

public:
    ResetReceiver(settings::ui::IExpanded& expanded, data::tools::IResetReceiver& data);

signals:
    void update();
    void idle();
    // Factory settings, then a restart.
    void clearSettings();
    // A reboot keeping the settings; restartStarted follows after delay ms.
    void noClearSettings(qsizetype delay);
    void shutdown();
    void fastRestart();
    void delayChanged();
    void restartStarted();
    void shutdownStarted();
    void fastRestartStarted();

private:
    // The announcement after ms milliseconds, dropped when this model goes first.
    void announce(qsizetype ms, void (ResetReceiver::*signal)());

    data::tools::IResetReceiver& m_data;
};

} // namespace razero::model::tools
