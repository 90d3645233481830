/*
 * Builds and owns three parts on one signal hub: a position control, a start point that is given
 * this control, and a measuring process. Callers reach the last two, since position() hands out
 * the start point rather than the control beneath it. The returned references hold only while this
 * object lives.
 */
#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/CommandOf.h"
#include "receiver/data/control/Position.h"
#include "receiver/data/tools/IDistToLast.h"
#include "receiver/data/tools/dist_to_last/Process.h"
#include "receiver/data/tools/dist_to_last/StartPoint.h"

#include <memory>

namespace receiver::data::tools {

// The distance-to-last tool: the position control that holds the starting
// point (filled from the receiver only with a fix) and the measuring process.
template<typename Format, typename Cmd, typename GgaResponse, typename ProcessResponse>
class DistToLast : public IDistToLast
{
public:
    explicit DistToLast(receiver::Signals& hub)
        : m_position(std::make_unique<control::Position<Format, Cmd, GgaResponse>>(hub))
        , m_startPoint(std::make_unique<dist_to_last::StartPoint>(
              hub, *m_position, control::commandOf<Cmd>().id))
        , m_process(std::make_unique<dist_to_last::Process<Format, Cmd, ProcessResponse>>(hub))
    {}

    ~DistToLast() override
    {
        // The start point goes before the position control it was built on.
        m_process.reset();
        m_startPoint.reset();
        m_position.reset();
    }

    DistToLast(DistToLast const&) = delete;
    DistToLast& operator=(DistToLast const&) = delete;

    control::IPosition& position() override { return *m_startPoint; }
    dist_to_last::IProcess& process() override { return *m_process; }

private:
    // Declared before m_startPoint because members are initialised in declaration order and the
    // start point's constructor takes *m_position.
    std::unique_ptr<control::IPosition> m_position;
    std::unique_ptr<dist_to_last::StartPoint> m_startPoint;
    std::unique_ptr<dist_to_last::IProcess> m_process;
};

} // namespace receiver::data::tools
