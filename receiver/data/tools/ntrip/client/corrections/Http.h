#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

namespace receiver::data::tools::ntrip::client::corrections {

// Reads the caster's answer to a stream request up to the end of its header.
// The header is accepted when its status line holds "200 OK", except a
// "SOURCETABLE 200 OK": that is the caster's answer to a mount point it does
// not serve, and no stream.
struct Http
{
    Q_DECLARE_TR_FUNCTIONS(receiver::data::tools::ntrip::client::corrections::Http)

public:
    bool complete = false;
    bool ok = false;
    // Everything read until the header was complete.
    QByteArray buffer;
    // What followed the header in the buffer.
    QByteArray body;
    // Why the header was refused.
    QString error;

    // Takes the bytes just read. An answer with no line end by the time the
    // buffer reaches blockSize is no HTTP answer.
    void parse(QByteArrayView data, qsizetype blockSize);
    void reset();

private:
    void statusLine(QByteArray const& line, qsizetype bodyStart);
};

} // namespace receiver::data::tools::ntrip::client::corrections
