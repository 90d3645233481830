#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/IMessage.h"
#include "receiver/data/control/MessageByTimer.h"
#include "receiver/data/tools/Solution.h"
#include "receiver/data/tools/dist_to_last/IProcess.h"
#include "receiver/protocol/Command.h"
#include "utils/cogo/Ellipsoid.h"
#include "utils/cogo/Tasks.h"
#include "utils/cogo/WGS84.h"

#include <memory>

namespace receiver::data::tools::dist_to_last {

// Polls the receiver's position once a second and measures it against the
// starting point on the WGS84 ellipsoid. Format builds the request, Cmd is
// the position command descriptor, Response the GGA reader that keeps the
// latest latitude, longitude (decimal degrees), altitude (metres) and
// solution kind.
template<typename Format, typename Cmd, typename Response>
class Process : public IProcess
{
public:
    using Ellipsoid = utils::cogo::Ellipsoid<utils::cogo::WGS84>;

    explicit Process(receiver::Signals& hub)
        : m_msg(std::make_unique<control::MessageByTimer<Cmd, 1000>>(
              hub, m_response,
              [](receiver::protocol::Command const& cmd) { return Format::singleMessageCommand(cmd); }))
    {}

    ~Process() override
    {
        m_ellipsoid.reset();
        m_msg.reset();
    }

    Process(Process const&) = delete;
    Process& operator=(Process const&) = delete;

    control::IMessage& msg() override { return *m_msg; }

    void setInitCoord(double lat, double lon, double alt) override
    {
        m_lat = lat;
        m_lon = lon;
        m_alt = alt;
    }

    QString solution() const override { return Solution::string(m_response.solution())(); }

    Params params() override
    {
        if (!m_ellipsoid)
            m_ellipsoid = std::make_unique<Ellipsoid const>();
        double const lat = m_response.latitude();
        double const lon = m_response.longitude();
        double const alt = m_response.altitude();
        auto const [s, azimuth] = utils::cogo::Tasks::inverse2d(*m_ellipsoid, lat, lon, m_lat, m_lon);
        double const d = utils::cogo::Tasks::inverse3d(*m_ellipsoid, lat, lon, alt, m_lat, m_lon, m_alt);
        return {azimuth, d, s};
    }

    // The ellipsoid, built by the first params() and kept from then on.
    Ellipsoid const* ellipsoid() const { return m_ellipsoid.get(); }

private:
    Response m_response;
    std::unique_ptr<control::IMessage> m_msg;
    double m_lat = 0;
    double m_lon = 0;
    double m_alt = 0;
    std::unique_ptr<Ellipsoid const> m_ellipsoid;
};

} // namespace receiver::data::tools::dist_to_last
