/*
 * Joins a position editor and a measurement into one panel and routes the signals between them.
 * Update, idle and stop go straight to the process and autoPos goes to the position, while a start
 * passes through onStartProcess(), which adds the coordinates. A timeout in either child comes out
 * as the same signal, so a listener cannot tell which of them it was.
 */
#pragma once

#include "receiver/data/tools/IDistToLast.h"
#include "receiver/model/control/ExpandedObject.h"
#include "receiver/model/control/Position.h"
#include "receiver/model/tools/dist_to_last/Process.h"
#include "settings/receiver/tools/IDistToLast.h"

namespace receiver::model::tools {

// The distance-to-last panel: the starting point, typed in or taken from
// the receiver (autoPos), and the measurement started from it.
class DistToLast : public control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(receiver::model::control::Position* position READ position CONSTANT)
    Q_PROPERTY(receiver::model::tools::dist_to_last::Process* process READ process CONSTANT)

public:
    DistToLast(settings::receiver::tools::IDistToLast& settings, data::tools::IDistToLast& data)
        : control::ExpandedObject(settings)
        , m_data(data)
        , m_position(settings.position(), data.position())
        , m_process(data.process())
    {
        connect(this, &DistToLast::update, &m_process, &dist_to_last::Process::update);
        connect(this, &DistToLast::idle, &m_process, &dist_to_last::Process::idle);
        connect(this, &DistToLast::stopProcess, &m_process, &dist_to_last::Process::stop);
        connect(this, &DistToLast::autoPos, &m_position, &control::Position::autoPos);
        connect(this, &DistToLast::startProcess, this, &DistToLast::onStartProcess);
        connect(&m_position, &control::Position::interruptedByTimeout, this,
                &DistToLast::interruptedByTimeout);
        connect(&m_process, &dist_to_last::Process::interruptedByTimeout, this,
                &DistToLast::interruptedByTimeout);
    }

    // Points to a member: it lives as long as the panel and must not be deleted by the caller.
    control::Position* position() { return &m_position; }
    dist_to_last::Process* process() { return &m_process; }

signals:
    void update();
    void idle();
    void autoPos();
    void startProcess();
    void stopProcess();
    void interruptedByTimeout();

private:
    void onStartProcess();

    // Held by reference, so it must outlive the panel. onStartProcess() reads the starting point
    // through the same position() accessor that m_position was built on.
    data::tools::IDistToLast& m_data;
    control::Position m_position;
    dist_to_last::Process m_process;
};

} // namespace receiver::model::tools
