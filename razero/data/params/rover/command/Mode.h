/*
 * Lists the tokens of the SPM parameter, each with a function that yields its display text.
 */
#pragma once

#include "receiver/data/control/Enum.h"

#include <QObject>
#include <QString>

namespace razero::data::params::rover::command {

// The format of the corrections a rover receives.
struct Mode
{
    static constexpr char id[] = "Spm";
    static constexpr char name[] = "SPM";

    static QString title() { return QObject::tr("Mode"); }
    static receiver::data::control::Enum::Values enumValues()
    {
        // Token first, label second: "RTCMV3" is shown as "RTCM3". "RTCM" is also the start of
        // "RTCMV3", so a comparison by prefix alone could not tell the two apart.
        return { { "GENERIC", [] { return QStringLiteral("Generic"); } },
                 { "RTCMV3", [] { return QStringLiteral("RTCM3"); } },
                 { "RTCM", [] { return QStringLiteral("RTCM"); } },
                 { "CMR", [] { return QStringLiteral("CMR"); } },
                 { "COMPASS", [] { return QStringLiteral("Compass"); } },
                 { "AUTO", [] { return QStringLiteral("Auto"); } } };
    }
};

} // namespace razero::data::params::rover::command
