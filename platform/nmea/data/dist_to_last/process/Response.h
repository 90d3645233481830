#pragma once

#include "receiver/data/control/message/IResponse.h"
#include "receiver/data/tools/Solution.h"

namespace nmea::data::dist_to_last::process {

// Keeps the latest position of GGA sentences for the distance tool.
class Response : public receiver::data::control::message::IResponse
{
public:
    using Solution = receiver::data::tools::Solution::enum_t;

    Response() = default;

    void init() override {}
    void idle() override {}
    // Back to the values before the first sentence: 0 and no solution.
    void clear() override;
    // A body that is no readable GGA sentence leaves the values as they were.
    void parse(QByteArray const& body) override;

    // Signed decimal degrees, south and west negative.
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    // Height above the ellipsoid in metres (altitude above mean sea level
    // plus geoid separation).
    double altitude() const { return m_altitude; }
    Solution solution() const { return m_solution; }

    // The GGA fix quality as a solution kind; an unknown quality is Other.
    static Solution solutionOf(int quality);

private:
    double m_latitude = 0;
    double m_longitude = 0;
    double m_altitude = 0;
    Solution m_solution = Solution::NoSolution;
};

} // namespace nmea::data::dist_to_last::process
