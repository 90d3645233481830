#pragma once

#include <QObject>
#include <QVariantMap>

namespace kit {

// GeographicLib's GeodSolve as the reference for geodesics on WGS84.
class GeodSolve : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The inverse problem from (lat1, lon1) to (lat2, lon2), degrees:
    // {azi1, azi2, s12 (metres)}; empty when GeodSolve is missing or fails.
    Q_INVOKABLE QVariantMap inverse(double lat1, double lon1, double lat2, double lon2) const;
};

} // namespace kit
