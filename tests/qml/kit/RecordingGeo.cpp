/*
 * Keeps an angle in parts and recomputes its signed decimal value whenever a part is accepted. The
 * setters log the attempt, check it against the bound, call store() if it passes, and notify in
 * either case, so that a bound input field reads back the kept value. A change of direction
 * reaches store() through its signal.
 */
#include "kit/RecordingGeo.h"

namespace kit {

RecordingGeo::RecordingGeo(int bound, QStringList const& values, QStringList const& aliases, QObject* parent)
    : RecordingModel(parent)
    , bound_(bound)
{
    direction_.setName(QStringLiteral("Direction"));
    direction_.setValues(values);
    direction_.setAliases(aliases);
    // Moves the choice from -1 to 0; the log entry this makes is cleared, and store() is connected
    // only afterwards, so construction leaves no trace.
    direction_.setIndex(0);
    direction_.clearCalls();
    connect(&direction_, &RecordingChoice::indexChanged, this, &RecordingGeo::store);
}

int RecordingGeo::degree() const
{
    return degree_;
}

void RecordingGeo::setDegree(int degree)
{
    record(QStringLiteral("degree=%1").arg(degree));
    if (degree >= 0 && degree <= bound_) {
        degree_ = degree;
        // Clearing both parts keeps the total from passing the bound.
        if (degree == bound_) {
            minute_ = 0;
            second_ = 0.0;
        }
        store();
    }
    emit degreeChanged();
    emit minuteChanged();
    emit secondChanged();
}

int RecordingGeo::minute() const
{
    return minute_;
}

void RecordingGeo::setMinute(int minute)
{
    record(QStringLiteral("minute=%1").arg(minute));
    if (minute >= 0 && minute <= 59 && (degree_ != bound_ || minute == 0)) {
        minute_ = minute;
        store();
    }
    emit minuteChanged();
}

double RecordingGeo::second() const
{
    return second_;
}

void RecordingGeo::setSecond(double second)
{
    record(QStringLiteral("second=%1").arg(second));
    if (second >= 0.0 && second < 60.0 && (degree_ != bound_ || second <= 1e-10)) {
        second_ = second;
        store();
    }
    emit secondChanged();
}

RecordingChoice* RecordingGeo::direction()
{
    return &direction_;
}

double RecordingGeo::stored() const
{
    return stored_;
}

// Takes the values unchecked and logs nothing here, though the direction logs its own write.
void RecordingGeo::assign(int degree, int minute, double second, int direction)
{
    degree_ = degree;
    minute_ = minute;
    second_ = second;
    direction_.setIndex(direction);
    store();
    emit degreeChanged();
    emit minuteChanged();
    emit secondChanged();
}

void RecordingGeo::store()
{
    // 55 degrees, 45 minutes, 36 seconds give 55 + 0.75 + 0.01 = 55.76, or -55.76 with direction
    // index 1.
    double const magnitude = degree_ + minute_ / 60.0 + second_ / 3600.0;
    stored_ = direction_.index() == 1 ? -magnitude : magnitude;
    emit storedChanged();
}

} // namespace kit
