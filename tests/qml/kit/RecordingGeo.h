#pragma once

#include "kit/RecordingChoice.h"
#include "kit/RecordingModel.h"

namespace kit {

// One coordinate of a position: whole `degree`, `minute`, `second` with a
// fraction and the hemisphere choice `direction`. Writes follow the rules of
// the position model: degrees 0..bound (at the bound minutes and seconds
// become 0), minutes 0..59, seconds 0..<60, and nothing above zero at the
// bound; a refused write changes nothing. Every write notifies what it
// touches, accepted or not. `stored` is the decimal-degree value kept after
// every accepted write, signed by the hemisphere.
class RecordingGeo : public RecordingModel
{
    Q_OBJECT
    Q_PROPERTY(int degree READ degree WRITE setDegree NOTIFY degreeChanged)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY minuteChanged)
    Q_PROPERTY(double second READ second WRITE setSecond NOTIFY secondChanged)
    Q_PROPERTY(kit::RecordingChoice* direction READ direction CONSTANT)
    Q_PROPERTY(double stored READ stored NOTIFY storedChanged)

public:
    // bound: 90 for a latitude, 180 for a longitude.
    RecordingGeo(int bound, QStringList const& values, QStringList const& aliases, QObject* parent = nullptr);

    int degree() const;
    void setDegree(int degree);
    int minute() const;
    void setMinute(int minute);
    double second() const;
    void setSecond(double second);
    RecordingChoice* direction();
    double stored() const;

    // Test helper: sets all parts at once as the receiver's position would.
    Q_INVOKABLE void assign(int degree, int minute, double second, int direction);

signals:
    void degreeChanged();
    void minuteChanged();
    void secondChanged();
    void storedChanged();

private:
    void store();

    int const bound_;
    int degree_ = 0;
    int minute_ = 0;
    double second_ = 0.0;
    double stored_ = 0.0;
    RecordingChoice direction_;
};

} // namespace kit
