#pragma once

#include "utils/satellites/System.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>

#include <optional>

namespace nmea::protocol::parser::message::gsv {

// Collects the GSV sentences of the satellites in view. A receiver sends one
// group of sentences per satellite system (and, from NMEA 4.10 on, per
// signal); a group counts only when all its sentences came in order. A
// finished group replaces what was known of its system.
class Data
{
public:
    struct Satellite
    {
        utils::satellites::System system = utils::satellites::System::Unknown;
        int id = 0;
        std::optional<int> elevation;
        std::optional<int> azimuth;
        // Signal-to-noise ratio in dB-Hz; none while the satellite is not tracked.
        std::optional<int> snr;
    };

    // The most satellites kept per system: a group of nine sentences holds
    // 36, a receiver more than that per system is not known.
    static constexpr qsizetype maxPerSystem = 64;

    Data() = default;

    // Takes every answer on the hub and keeps the GSV sentences of any
    // talker; returns true when the sentence finished a group.
    bool parse(QByteArray const& body, QByteArrayView prefix);
    // Every satellite known, by system and number.
    QList<Satellite> satellites() const;
    // Forgets every satellite and any group being collected.
    void clear();

    // The system of a satellite number sent under a talker: the talker tells
    // it, or the number range under the combined talker "GN" (and for the
    // SBAS numbers under "GP").
    static utils::satellites::System system(QByteArrayView talker, int id);

private:
    struct Group
    {
        int total = 0;
        int next = 1;
        QList<Satellite> satellites;
    };

    // Groups being collected, by talker and signal.
    QMap<QByteArray, Group> m_pending;
    // Finished groups by talker and signal, each replacing the one before.
    QMap<QByteArray, QList<Satellite>> m_done;
};

} // namespace nmea::protocol::parser::message::gsv
