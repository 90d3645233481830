#include "nmea/protocol/parser/message/gsv/Data.h"

#include "nmea/protocol/parser/message/Fields.h"

#include <QDebug>

#include <algorithm>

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

} // namespace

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
    QByteArray signal = fields % 4 == 1 ? f.at(f.count() - 1) : QByteArray();
    // The signal is one hex digit; anything else would only grow the tables.
    if (signal.size() > 1)
        signal.clear();
    QByteArray const talker = prefix.first(2).toByteArray();
    QByteArray const key = talker + ':' + signal;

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
    m_done.insert(key, group.satellites);
    m_pending.remove(key);
    return true;
}

QList<Data::Satellite> Data::satellites() const
{
    // One row per satellite: the signals of one satellite are merged, the
    // strongest signal standing for it.
    QList<Satellite> out;
    for (auto const& group : m_done) {
        for (auto const& sat : group) {
            auto const same = std::find_if(out.begin(), out.end(), [&sat](Satellite const& s) {
                return s.system == sat.system && s.id == sat.id;
            });
            if (same == out.end()) {
                out.append(sat);
            } else if (sat.snr && (!same->snr || *sat.snr > *same->snr)) {
                same->snr = sat.snr;
            }
        }
    }
    std::stable_sort(out.begin(), out.end(), [](Satellite const& a, Satellite const& b) {
        if (a.system != b.system)
            return static_cast<int>(a.system) < static_cast<int>(b.system);
        return a.id < b.id;
    });
    return out;
}

void Data::clear()
{
    m_pending.clear();
    m_done.clear();
}

} // namespace nmea::protocol::parser::message::gsv
