#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QRandomGenerator>

#include <utility>

// Builds well-formed Razero frames and NMEA sentences for the tests.
namespace frames {

inline quint8 xorOf(QByteArray const& text)
{
    quint8 sum = 0;
    for (char const c : text)
        sum ^= quint8(c);
    return sum;
}

inline QByteArray hex(quint8 sum)
{
    return QByteArray::number(sum, 16).rightJustified(2, '0').toUpper();
}

// "$" [prefix "$"] header CR LF body "*" sum CR LF; header "ANS,<verb>,<what>,<size>".
inline QByteArray answer(QByteArray const& prefix, QByteArray const& what, QByteArray const& body)
{
    QByteArray const covered = (prefix.isEmpty() ? QByteArray() : prefix + '$') + "ANS,GET," + what + ','
        + QByteArray::number(body.size()) + "\r\n" + body;
    return '$' + covered + '*' + hex(xorOf(covered)) + "\r\n";
}

// "$" [prefix "$"] "ANS,CMD,OK" or "ANS,CMD,FAILED" "*" sum CR LF.
inline QByteArray confirmation(QByteArray const& prefix, bool ok = true)
{
    QByteArray const covered = (prefix.isEmpty() ? QByteArray() : prefix + '$') + (ok ? "ANS,CMD,OK" : "ANS,CMD,FAILED");
    return '$' + covered + '*' + hex(xorOf(covered)) + "\r\n";
}

// "$MSG,<name>,<fields>*" sum CR LF; the sum covers the text from "MSG".
inline QByteArray message(QByteArray const& name, QByteArray const& fields)
{
    QByteArray const body = "MSG," + name + ',' + fields;
    return '$' + body + '*' + hex(xorOf(body)) + "\r\n";
}

// An NMEA 0183 sentence around a body such as "GPGGA,...".
inline QByteArray sentence(QByteArray const& body)
{
    return '$' + body + '*' + hex(xorOf(body)) + "\r\n";
}

// The stream cut into blocks of the given sizes (the last block takes the rest).
inline QByteArrayList split(QByteArray const& stream, QList<int> const& sizes)
{
    QByteArrayList blocks;
    qsizetype pos = 0;
    for (int const size : sizes) {
        if (pos >= stream.size())
            break;
        blocks.append(stream.mid(pos, size));
        pos += size;
    }
    if (pos < stream.size())
        blocks.append(stream.mid(pos));
    return blocks;
}

inline QByteArrayList bytes(QByteArray const& stream)
{
    QByteArrayList blocks;
    for (char const c : stream)
        blocks.append(QByteArray(1, c));
    return blocks;
}

// The stream in blocks of 1 to most bytes, the sizes drawn from seed.
inline QByteArrayList randomCuts(QByteArray const& stream, quint32 seed, int most)
{
    QRandomGenerator random(seed);
    QByteArrayList blocks;
    for (qsizetype pos = 0; pos < stream.size();) {
        qsizetype const size = random.bounded(1, most + 1);
        blocks.append(stream.mid(pos, size));
        pos += size;
    }
    return blocks;
}

// The stream cut the ways a port may cut it, by name: in one block, one byte
// a block, in two blocks at every point, and in random blocks of 1 to 8
// bytes (many draws).
inline QList<std::pair<char const*, QList<QByteArrayList>>> cuts(QByteArray const& stream)
{
    QList<QByteArrayList> inTwo;
    for (qsizetype at = 1; at < stream.size(); ++at)
        inTwo.append({stream.first(at), stream.sliced(at)});
    QList<QByteArrayList> random;
    for (quint32 seed = 1; seed <= 64; ++seed)
        random.append(randomCuts(stream, seed, 8));
    return {
        { "whole", {{stream}} },
        { "byte by byte", {bytes(stream)} },
        { "in two at every point", inTwo },
        { "in random blocks of 1 to 8 bytes", random },
    };
}

// A whole frame as it may come cut short or spoilt on the line, by name:
// its end never comes; a run of its body is lost, so its size runs into
// what follows; a byte of its body is changed, so its checksum fails.
inline QList<std::pair<char const*, QByteArray>> cutShort(QByteArray const& frame)
{
    qsizetype const body = frame.indexOf("\r\n") + 2;
    QByteArray changed = frame;
    changed[body] = changed[body] == 'x' ? 'y' : 'x';
    return {
        { "its end never comes", frame.first(frame.size() - 8) },
        { "a run of its body lost", frame.first(body) + frame.sliced(body + 6) },
        { "a byte of its body changed", changed },
    };
}

// An RTCM 3 frame: 0xD3, its length, a payload that holds "$", "*", "," and
// line ends among random bytes, and three bytes of check that read as no
// text.
inline QByteArray rtcm(int payload, QRandomGenerator& random)
{
    QByteArray frame(3 + payload + 3, '\0');
    frame[0] = char(0xd3);
    frame[1] = char((payload >> 8) & 0x03);
    frame[2] = char(payload & 0xff);
    for (int i = 3; i < frame.size(); ++i)
        frame[i] = char(random.bounded(256));
    for (char const c : { '$', '*', ',', '\r', '\n', '$' })
        frame[3 + random.bounded(payload)] = c;
    for (qsizetype i = frame.size() - 3; i < frame.size(); ++i)
        frame[i] = char(0x80 | random.bounded(128));
    return frame;
}

// The receiver's ports table (2605 bytes of body) whose declared length came
// changed upward on the line, in a stream that carries nothing else, an NMEA
// sentence between the answers, or RTCM 3 frames: `ended` holds the table
// and what came after it before the next answer, `rest` two answers with
// more of the same after each.
struct DamagedLength
{
    QByteArray name;
    QByteArray ended;
    QByteArray rest;
};

inline QList<DamagedLength> damagedLengths()
{
    QByteArray body = "GGA,GSV,RMC,ZDA\r\n";
    for (int row = 1; body.size() < 2605; ++row)
        body += QByteArray::number(row) + ",COM" + QByteArray::number(row) + ":0.1,0.1,0.1,0.1\r\n";
    body.truncate(2603);
    body += "\r\n";
    QByteArray const table = answer("PORTS", "MSG,LIST", body);
    QRandomGenerator random(20240617);
    QList<std::pair<char const*, QByteArray>> const streams{
        { "nothing else streamed", {} },
        { "an NMEA sentence each second",
          sentence("GPRMC,120000.00,A,5530.0000,N,03730.0000,E,0.0,0.0,170624,,,A") },
        { "RTCM 3 frames", rtcm(120, random) + rtcm(40, random) },
    };
    QList<DamagedLength> found;
    for (auto const& [damage, length] : { std::pair{ "one digit of its length up", "9605" },
                                          std::pair{ "its length up to the limit", "65536" } }) {
        QByteArray const damaged = QByteArray(table).replace(",2605\r\n", QByteArray(",") + length + "\r\n");
        for (auto const& [kind, between] : streams)
            found.append({ QByteArray(damage) + ", " + kind, damaged + between,
                           answer("VER", "VER", "1.2.3") + between + confirmation("Spm") + between });
    }
    return found;
}

// The cuts of the rows of a damaged length: whole, one byte a block, random
// blocks of 1 to 8 bytes (a few draws).
inline QList<std::pair<char const*, QList<QByteArrayList>>> fewCuts(QByteArray const& stream)
{
    QList<QByteArrayList> random;
    for (quint32 seed = 1; seed <= 8; ++seed)
        random.append(randomCuts(stream, seed, 8));
    return { { "whole", { { stream } } }, { "byte by byte", { bytes(stream) } },
             { "in random blocks of 1 to 8 bytes", random } };
}

} // namespace frames
