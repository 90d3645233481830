#pragma once

#include "receiver/data/control/position/IGeo.h"

namespace receiver::data::control::position {

// One coordinate held as signed decimal degrees and as degrees, minutes,
// seconds and hemisphere. Every edit is checked against maxBound(); a refused
// edit changes nothing but the error code:
//   0 no error, 1 beyond the bound (or not a finite number),
//   2 degrees outside 0..bound, 3 minutes outside 0..59,
//   4 seconds outside [0, 60).
class Geo : public IGeo
{
public:
    void update(double value) override;
    double decDeg() const override;
    int deg() const override;
    int min() const override;
    double sec() const override;
    void setDeg(int value) override;
    void setMin(int value) override;
    void setSec(double value) override;
    bool ne() const override;
    void setHemi(bool ne) override;
    bool noError() const override;
    int error() const override;

    static constexpr double eps = 1e-10;

private:
    // Decimal degrees from the parts, in the hemisphere held so far.
    void recompute();

    int m_deg = 0;
    int m_min = 0;
    double m_sec = 0.0;
    double m_decDeg = 0.0;
    int m_error = 0;
};

} // namespace receiver::data::control::position
