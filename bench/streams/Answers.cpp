/*
 * Plays the receiver's side of a command dialogue: a command line goes in, and a framed reply
 * comes out. Requests for a message are answered with the message itself, built from the caller's
 * clock or from fixed text; other queries are looked up in a table filled by the constructor.
 * Settings are confirmed but not kept, so later queries still give the table's values. The
 * satellites move on with each SA6 request, which is why message() and to() change the object.
 */
#include "bench/streams/Answers.h"

#include "bench/process/Stream.h"
#include "razero/data/ports/Names.h"
#include "support/ScriptedPeer.h"

#include <QByteArrayList>

namespace bench::streams {

namespace {

using support::ScriptedPeer;

// "hhmmss.00" of the receiver's clock, from noon on.
QByteArray timeOfDay(qint64 ms)
{
    // 3725000 ms is 3725 s after noon and gives "130205.00". The hour wraps to 00 at midnight.
    qint64 const seconds = 12 * 3600 + ms / 1000;
    auto const two = [](qint64 n) { return QByteArray::number(n).rightJustified(2, '0'); };
    return two(seconds / 3600 % 24) + two(seconds / 60 % 60) + two(seconds % 60) + ".00";
}

// The message names, then a line per port with a period for every name.
QByteArray portsTable()
{
    QByteArrayList const& names = razero::data::ports::Names::list();
    QByteArray table = names.join(',') + "\r\n";
    QByteArrayList ports{"COM1", "COM2", "COM3", "BT", "USB", "WEB", "NTRIP"};
    for (int tcp = 1; tcp <= 16; ++tcp)
        ports.append("TCP" + QByteArray::number(tcp));
    // The size is checked before a line is added, so the table may pass 2600 bytes by part of one
    // line, and the ports after that are left out.
    for (qsizetype port = 0; port < ports.size() && table.size() < 2600; ++port) {
        QByteArrayList periods(names.size(), "0");
        periods[0] = "1";
        // Gives the ports differing lines: the third has "1" in the first column and "0.1" in the
        // third. For the first port this replaces the "1" just set. The name list must not be
        // empty.
        periods[port % names.size()] = "0.1";
        table += QByteArray::number(port + 1) + ',' + ports.at(port) + ':' + periods.join(',') + "\r\n";
    }
    return table;
}

} // namespace

Answers::Answers(int satellites)
    : m_satellites(satellites)
{
    // Keys are what follows "GET," in a query, or the whole text after the id when there is no
    // "GET,".
    m_bodies = {
        {"VER", "RZ-1 4.2.0"},
        {"EMP", "10"},
        {"MSG,LIST", portsTable()},
        {"ANT,PAR", "0.250000,DESC,7,SN1"},
        {"BT,STATUS", "ON,1,MyRx,1234,AA:BB:CC:DD:EE:FF\r\nIDLE\r\n"},
        {"WIRELESS,LEDMODE", "BT"},
        {"SPM", "RTCMV3"},
        {"WIFI,STATUS", "ON\r\nCONNECTED,NetA,192.168.0.10\r\n"},
        {"REF,ID", "12"},
        {"MAGNETIC", "10,1.5,2.5,3.5,4.5,0.1,0.2,0.3,0.4,25.5"},
        {"BATTERY", "Voltage: 8000000\r\nTemperature: 25\r\nCapacity: 90\r\n"},
        {"ETH,STATUS", "ON,192.168.0.20"},
        {"PORT,IP", "TCP1,10000,1,0\r\nTCP2,10001,0,0\r\n"},
        {"WEATHER", "21.5,101325,45.5,8.123,9.5,6.5,55.5"},
    };
}

QByteArray Answers::to(QByteArray const& line, qint64 ms)
{
    // Comes first because this form has no id and no second dollar sign, so the check below would
    // leave it unanswered. The line must come without its line end, or the names would not match.
    if (line.startsWith("$GET,MSG,"))
        return message(line.mid(9), ms);
    // "$<id>$GET,<what>", "$<id>$SET,..." or "$<id>$<what>".
    qsizetype const second = line.indexOf('$', 1);
    if (!line.startsWith('$') || second < 0)
        return {};
    // "$ElMask$GET,EMP" splits into the id "ElMask" and the query "EMP", answered with "10" under
    // the same id.
    QByteArray const id = line.mid(1, second - 1);
    QByteArray const rest = line.mid(second + 1);
    if (rest.startsWith("SET,"))
        return ScriptedPeer::razeroConfirmation(id, true);
    QByteArray const what = rest.startsWith("GET,") ? rest.mid(4) : rest;
    // A query not in the table is answered with "0" rather than silence.
    return ScriptedPeer::razeroAnswer(id, what, m_bodies.value(what, "0"));
}

QByteArray Answers::position(qint64 ms) const
{
    return ScriptedPeer::framed("GPGGA," + timeOfDay(ms) + ",5546.3381,N,03737.1824,E,4,24,0.6,152.301,M,14.212,M,1.0,0001");
}

QByteArray Answers::message(QByteArray const& name, qint64 ms)
{
    if (name == "SA6")
        return process::satellites(m_satellites, ++m_step, m_step);
    if (name == "GGA")
        return position(ms);
    // Fixed sentences without their checksums, which framed() adds; ZDA is built apart because it
    // carries the clock.
    static QHash<QByteArray, QByteArray> const sentences{
        {"GST", "GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031"},
        {"VTG", "GPVTG,054.7,T,034.4,M,005.5,N,010.2,K"},
        {"THS", "GPTHS,77.52,E"},
        {"GSA", "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1"},
        {"MMB", "GPMMB,29.9870,I,1.0154,B"},
        {"MTA", "GPMTA,21.5,C"},
        {"MHU", "GPMHU,45.5,8.1,9.5,C"},
    };
    if (name == "ZDA")
        return ScriptedPeer::framed("GPZDA," + timeOfDay(ms) + ",13,12,2026,00,00");
    // A name not listed still gets a sentence, with empty fields: "XYZ" gives "GPXYZ" and eight
    // commas.
    return ScriptedPeer::framed(sentences.value(name, "GP" + name + ",,,,,,,,"));
}

} // namespace bench::streams
