#pragma once

#include "utils/satellites/System.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QList>
#include <QMap>

#include <chrono>
#include <optional>

namespace nmea::protocol::parser::message::gsv {

// Collects the GSV sentences of the satellites in view. A receiver sends one
// group of sentences per satellite system (and, from NMEA 4.10 on, per
// signal); a group counts only when all its sentences came in order. A
// finished group replaces what was known of its system and signal.
//
// What a stream can make it keep is bounded: only the talkers NMEA gives
// the satellite systems and one hex digit of signal count, so there are at
// most `maxGroups` groups of at most `maxPerSystem` satellites; a finished
// group that is not renewed within `staleAfter` (the device no longer sends
// that system or signal) is dropped.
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

    // The most satellites kept per group: a group of nine sentences holds
    // 36, a receiver more than that per system is not known.
    static constexpr qsizetype maxPerSystem = 64;
    // The talkers of the satellite systems ("GP", "GL", "GA", "GB", "BD",
    // "GQ", "QZ", "GI", "IR") and the combined one ("GN").
    static constexpr int talkers = 10;
    // Per talker: no signal field, or a signal of one hex digit.
    static constexpr int signalsPerTalker = 17;
    static constexpr int maxGroups = talkers * signalsPerTalker;
    static constexpr std::chrono::milliseconds defaultStaleAfter{10000};

    explicit Data(std::chrono::milliseconds staleAfter = defaultStaleAfter);

    // Takes every answer on the hub and keeps the GSV sentences of the
    // satellite systems' talkers; returns true when the sentence finished a
    // group.
    bool parse(QByteArray const& body, QByteArrayView prefix);
    // Every satellite known, by system and number; the signals of one
    // satellite merged into one, the strongest standing for it.
    QList<Satellite> satellites() const;
    // The groups kept, finished or being collected.
    qsizetype groups() const { return m_pending.size() + m_done.size(); }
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

    struct Done
    {
        qint64 at = 0;
        QList<Satellite> satellites;
    };

    // Drops the finished groups not renewed within the time allowed.
    void dropStale();

    qint64 const m_staleAfterMs;
    QElapsedTimer m_clock;
    // Groups being collected and finished groups, by talker and signal.
    QMap<int, Group> m_pending;
    QMap<int, Done> m_done;
};

} // namespace nmea::protocol::parser::message::gsv
