#pragma once

#include "support/ScriptedPeer.h"

#include <QByteArray>
#include <QtGlobal>

// What the benchmarks' scripted receiver streams to the program.
namespace bench::process {

// An NMEA sentence or a Razero frame from what its checksum covers.
inline QByteArray sentence(QByteArray const& body)
{
    return support::ScriptedPeer::framed(body);
}

// An SA6 message of n satellites of four systems, their azimuths moving with
// step, their signal levels with signalStep.
inline QByteArray satellites(int n, int step, int signalStep)
{
    QByteArray fields = QByteArray::number(n);
    int const perSystem = qMax(1, (n + 3) / 4);
    for (int i = 0; i < n; ++i) {
        int const id = (i / perSystem) * 64 + 1 + i % perSystem;
        fields += ',' + QByteArray::number(id) + ',' + QByteArray::number((i * 30 + step) % 360) + ','
                  + QByteArray::number(15 + (i * 7) % 70) + ',' + QByteArray::number(35 + (i + signalStep) % 10)
                  + ",0,0,0,0,0," + (i % 4 == 3 ? "N" : "U");
    }
    return sentence("MSG,SA6," + fields);
}

} // namespace bench::process
