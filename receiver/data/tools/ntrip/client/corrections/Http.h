#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

namespace receiver::data::tools::ntrip::client::corrections {

// Reads the caster's answer to a stream request up to the end of its header.
// The header is accepted when its status line holds "200 OK", except a
// "SOURCETABLE 200 OK": that is the caster's answer to a mount point it does
// not serve, and no stream. An HTTP header ends at its empty line however
// the reads split it; a bare status line such as "ICY 200 OK" ends with its
// own line end (and an empty line right after it, when there is one).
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
    // A block read after the header was complete, less what still belongs
    // to it: the empty line that may follow a bare status line in a later
    // read.
    QByteArray data(QByteArrayView block);

private:
    void noResponse();
    void statusLine(QByteArray const& line, qsizetype bodyStart);

    // How much of the CR LF of an empty line after a bare status line has
    // been seen (0 or 1) while it may still come; -1 when it may not.
    int m_blank = -1;
};

} // namespace receiver::data::tools::ntrip::client::corrections
