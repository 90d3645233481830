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

} // namespace frames
