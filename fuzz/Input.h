#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// The parsers' debug lines about bad input would be most of the work.
inline QtMessageHandler const previousHandler =
    qInstallMessageHandler([](QtMsgType type, QMessageLogContext const& context, QString const& text) {
        if (type != QtDebugMsg && type != QtInfoMsg && previousHandler)
            previousHandler(type, context, text);
    });

// The program's objects want an application object (timers, translations);
// one is made on first use and kept.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// The input as the peer's bytes, cut into blocks the way a line might cut
// them: the first byte seeds the cuts, the rest is the stream. Blocks are
// 1 to 64 bytes long, now and then a bigger one.
inline QByteArrayList blocks(std::uint8_t const* data, std::size_t size)
{
    QByteArrayList out;
    if (size == 0)
        return out;
    std::uint32_t seed = data[0] * 2654435761u + 1;
    QByteArray const stream(reinterpret_cast<char const*>(data + 1), qsizetype(size - 1));
    for (qsizetype at = 0; at < stream.size();) {
        seed = seed * 1103515245u + 12345u;
        qsizetype length = 1 + qsizetype((seed >> 16) % 64);
        if (((seed >> 8) & 0xf) == 0)
            length = 1 + qsizetype((seed >> 4) % 4096);
        out.append(stream.mid(at, length));
        at += length;
    }
    return out;
}

} // namespace fuzz
