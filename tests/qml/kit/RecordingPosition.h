#pragma once

#include "kit/RecordingGeo.h"
#include "kit/RecordingModel.h"

namespace kit {

// A geodetic position: `lat` (N/S), `lon` (E/W) and the altitude `alt`
// in metres, which accepts every write and always notifies.
class RecordingPosition : public RecordingModel
{
    Q_OBJECT
    Q_PROPERTY(kit::RecordingGeo* lat READ lat CONSTANT)
    Q_PROPERTY(kit::RecordingGeo* lon READ lon CONSTANT)
    Q_PROPERTY(double alt READ alt WRITE setAlt NOTIFY altChanged)

public:
    explicit RecordingPosition(QObject* parent = nullptr);

    RecordingGeo* lat();
    RecordingGeo* lon();
    double alt() const;
    void setAlt(double alt);

    Q_INVOKABLE void autoPos();

signals:
    void altChanged();
    void interruptedByTimeout();

private:
    RecordingGeo lat_;
    RecordingGeo lon_;
    double alt_ = 0.0;
};

} // namespace kit
