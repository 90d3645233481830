#include "nmea/protocol/parser/message/gsv/Data.h"

#include "nmea/protocol/parser/message/Fields.h"

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <array>

namespace nmea::protocol::parser::message::gsv {

namespace {

using utils::satellites::System;

std::optional<int> integer(Fields const& f, qsizetype i)
{
    QByteArray const field = f.at(i).trimmed();
    if (field.isEmpty())
        return std::nullopt;
    bool ok = false;
    int const v = field.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// The talkers that stand for a satellite system, or for them all ("GN").
constexpr std::array<char const*, Data::talkers> knownTalkers{"GP", "GL", "GA", "GB", "BD", "GQ", "QZ", "GI", "IR", "GN"};

int talkerIndex(QByteArrayView talker)
{
    for (int i = 0; i < Data::talkers; ++i) {
        if (talker == knownTalkers[i])
            return i;
    }
    return -1;
}

// 1 to 16 for the signal's hex digit 0 to F; 0 for anything else, which
// counts as no signal.
int signalIndex(QByteArray const& field)
{
    if (field.size() != 1)
        return 0;
    char const c = field.at(0);
    if (c >= '0' && c <= '9')
        return 1 + (c - '0');
    if (c >= 'A' && c <= 'F')
        return 11 + (c - 'A');
    return 0;
}

} // namespace

Data::Data(std::chrono::milliseconds staleAfter)
    : m_staleAfterMs(staleAfter.count())
{
    m_clock.start();
}

System Data::system(QByteArrayView talker, int id)
{
    if (talker == "GL")
        return System::Glonass;
    if (talker == "GA")
        return System::Galileo;
    if (talker == "GB" || talker == "BD")
        return System::BeiDou;
    if (talker == "GQ" || talker == "QZ")
        return System::Qzss;
    if (talker == "GI" || talker == "IR")
        return System::Irnss;
    if (talker == "GP" || talker == "GN") {
        if (id >= 1 && id <= 32)
            return System::Gps;
        if (id >= 33 && id <= 64)
            return System::Sbas;
        if (talker == "GN" && id >= 65 && id <= 96)
            return System::Glonass;
        if (id >= 193 && id <= 202)
            return System::Qzss;
    }
    return System::Unknown;
}

bool Data::parse(QByteArray const& body, QByteArrayView prefix)
{
    // Other answers pass by silently: the hub carries every answer here.
    if (prefix.size() != 5 || !prefix.endsWith("GSV"))
        return false;
    // Other talkers would only grow the tables: their numbers name no
    // system anyway.
    QByteArrayView const talker = prefix.first(2);
    int const talkerAt = talkerIndex(talker);
    if (talkerAt < 0)
        return false;
    // $GPGSV,total,number,in view{,id,elevation,azimuth,snr}[,signal]*hh
    Fields const f(body, "GSV", 4);
    if (!f.ok())
        return false;
    auto const total = integer(f, 1);
    auto const number = integer(f, 2);
    if (!total || !number || *total < 1 || *total > 9 || *number < 1 || *number > *total) {
        qDebug() << "unexpected GSV sentence:" << body;
        return false;
    }
    // Four fields per satellite; one more field left over is the signal.
    qsizetype const fields = f.count() - 4;
    int const signal = fields % 4 == 1 ? signalIndex(f.at(f.count() - 1)) : 0;
    int const key = talkerAt * signalsPerTalker + signal;

    Group& group = m_pending[key];
    if (*number == 1)
        group = Group{*total, 1, {}};
    if (*number != group.next || *total != group.total) {
        // A sentence of the group went missing: the group is dropped.
        m_pending.remove(key);
        return false;
    }
    for (qsizetype i = 4; i + 3 < f.count(); i += 4) {
        auto const id = integer(f, i);
        if (!id)
            continue;
        if (group.satellites.size() >= maxPerSystem)
            break;
        group.satellites.append({system(talker, *id), *id, integer(f, i + 1), integer(f, i + 2), integer(f, i + 3)});
    }
    if (*number < *total) {
        ++group.next;
        return false;
    }
    m_done.insert(key, Done{m_clock.elapsed(), group.satellites});
    m_pending.remove(key);
    dropStale();
    return true;
}

QList<Data::Satellite> Data::satellites() const
{
    // One row per satellite: the signals of one satellite are merged, the
    // strongest signal standing for it.
    QList<Satellite> out;
    QHash<QPair<int, int>, qsizetype> at;
    for (auto const& group : m_done) {
        for (auto const& sat : group.satellites) {
            QPair<int, int> const id{static_cast<int>(sat.system), sat.id};
            auto const same = at.constFind(id);
            if (same == at.cend()) {
                at.insert(id, out.size());
                out.append(sat);
                continue;
            }
            Satellite& kept = out[*same];
            if (sat.snr && (!kept.snr || *sat.snr > *kept.snr))
                kept.snr = sat.snr;
        }
    }
    std::sort(out.begin(), out.end(), [](Satellite const& a, Satellite const& b) {
        if (a.system != b.system)
            return static_cast<int>(a.system) < static_cast<int>(b.system);
        return a.id < b.id;
    });
    return out;
}

void Data::dropStale()
{
    qint64 const now = m_clock.elapsed();
    for (auto it = m_done.begin(); it != m_done.end();) {
        if (now - it->at > m_staleAfterMs)
            it = m_done.erase(it);
        else
            ++it;
    }
}

void Data::clear()
{
    m_pending.clear();
    m_done.clear();
}

} // namespace nmea::protocol::parser::message::gsv
