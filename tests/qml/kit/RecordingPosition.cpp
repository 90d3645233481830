/*
 * Keeps the two angles as `RecordingGeo` members and the altitude as a plain number, and logs
 * altitude writes and `autoPos` calls.
 */
#include "kit/RecordingPosition.h"

namespace kit {

RecordingPosition::RecordingPosition(QObject* parent)
    : RecordingModel(parent)
    , lat_(90, {QStringLiteral("N"), QStringLiteral("S")}, {QStringLiteral("North"), QStringLiteral("South")})
    , lon_(180, {QStringLiteral("E"), QStringLiteral("W")}, {QStringLiteral("East"), QStringLiteral("West")})
{
}

RecordingGeo* RecordingPosition::lat()
{
    return &lat_;
}

RecordingGeo* RecordingPosition::lon()
{
    return &lon_;
}

double RecordingPosition::alt() const
{
    return alt_;
}

void RecordingPosition::setAlt(double alt)
{
    // Logged before the store and without comparing: writing 12.5 twice gives "alt=12.5" twice.
    record(QStringLiteral("alt=%1").arg(alt));
    alt_ = alt;
    emit altChanged();
}

void RecordingPosition::autoPos()
{
    record(QStringLiteral("autoPos"));
}

} // namespace kit
