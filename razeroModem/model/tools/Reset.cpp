/*
 * Passes restart requests to the data side and, as its observer, announces the restart after a
 * single-shot delay.
 */
#include "razeroModem/model/tools/Reset.h"

#include "razeroModem/data/tools/IReset.h"

namespace razero_modem::model::tools {

Reset::Reset(settings::ui::IExpanded& expanded, data::tools::IReset& data)
    : ExpandedObject(expanded)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::CoarseTimer);
    m_timer.setInterval(2000);
    connect(&m_timer, &QTimer::timeout, this, &Reset::restartStarted);
    data.attachObserver(this);
    connect(this, &Reset::restart, this, [&data] { data.restart(); });
}

void Reset::started()
{
    // A second report within the 2000 ms begins the wait anew, so restartStarted() comes once for
    // both.
    m_timer.start();
}

void Reset::interrupted()
{
    emit restartInterrupted();
}

} // namespace razero_modem::model::tools
