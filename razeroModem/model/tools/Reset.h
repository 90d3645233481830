#pragma once

#include "razeroModem/data/tools/IResetObserver.h"
#include "receiver/model/control/ExpandedObject.h"

#include <QTimer>

namespace razero_modem::data::tools {
class IReset;
}

namespace razero_modem::model::tools {

// The restart section: restart() restarts the modem; restartStarted() comes
// 2000 ms after the restart command went out.
class Reset : public receiver::model::control::ExpandedObject, public data::tools::IResetObserver
{
    Q_OBJECT

public:
    Reset(settings::ui::IExpanded& expanded, data::tools::IReset& data);

    void started() override;
    void interrupted() override;

signals:
    void update();
    void idle();
    void restart();
    void restartStarted();
    void restartInterrupted();

private:
    QTimer m_timer;
};

} // namespace razero_modem::model::tools
