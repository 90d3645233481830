#include "receiver/data/tools/ntrip/client/corrections/Http.h"

#include "utils/View.h"

#include <QDebug>

namespace receiver::data::tools::ntrip::client::corrections {

namespace {

// A caster's header is a few hundred bytes; one that does not end within
// this is no answer worth waiting for.
constexpr qsizetype maxHeader = 16 * 1024;

} // namespace

void Http::parse(QByteArrayView data, qsizetype blockSize)
{
    buffer.append(data);

    qsizetype const lineEnd = buffer.indexOf(utils::View::crlf);
    if (lineEnd < 0) {
        if (buffer.size() >= blockSize)
            noResponse();
        return;
    }
    QByteArray const line = buffer.left(lineEnd);
    qsizetype const afterLine = lineEnd + utils::View::crlf.size();

    if (!line.startsWith("HTTP/")) {
        // A bare status line ("ICY 200 OK" of an NTRIP 1.0 caster), maybe
        // followed by an empty line; the data may follow at once.
        QByteArrayView const rest = QByteArrayView(buffer).sliced(afterLine);
        if (rest.startsWith(utils::View::crlf)) {
            statusLine(line, afterLine + utils::View::crlf.size());
        } else if (rest == "\r") {
            statusLine(line, buffer.size());
            m_blank = 1;
        } else {
            statusLine(line, afterLine);
            if (rest.isEmpty())
                m_blank = 0;
        }
        if (!ok)
            m_blank = -1;
        return;
    }

    // An HTTP header ends at its empty line, wherever the reads split it;
    // nothing of it is data.
    qsizetype const headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd >= 0) {
        statusLine(line, headerEnd + 4);
        return;
    }
    if (!line.contains("200 OK")) {
        // Refused: the rest of the header changes nothing.
        statusLine(line, buffer.size());
        return;
    }
    if (buffer.size() > maxHeader)
        noResponse();
}

QByteArray Http::data(QByteArrayView block)
{
    QByteArray held;
    while (m_blank >= 0 && !block.isEmpty()) {
        if (block.front() != utils::View::crlf.at(m_blank)) {
            // No empty line: a CR held back was data.
            if (m_blank == 1)
                held = "\r";
            m_blank = -1;
            break;
        }
        block = block.sliced(1);
        m_blank = m_blank == 0 ? 1 : -1;
    }
    return held + block.toByteArray();
}

void Http::reset()
{
    m_blank = -1;
    complete = false;
    ok = false;
    buffer.clear();
    body.clear();
    error.clear();
}

void Http::noResponse()
{
    complete = true;
    ok = false;
    error = QObject::tr("no HTTP response");
    qDebug() << "no HTTP response:" << buffer.left(256);
}

void Http::statusLine(QByteArray const& line, qsizetype bodyStart)
{
    complete = true;
    if (line.startsWith("SOURCETABLE")) {
        ok = false;
        error = QObject::tr("the mount point does not exist (%1)").arg(QString::fromLatin1(line));
        return;
    }
    ok = line.contains("200 OK");
    if (ok)
        body = buffer.mid(bodyStart);
    else
        error = QString::fromLatin1(line);
}

} // namespace receiver::data::tools::ntrip::client::corrections
