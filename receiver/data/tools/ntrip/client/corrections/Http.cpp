#include "receiver/data/tools/ntrip/client/corrections/Http.h"

#include "utils/View.h"

#include <QDebug>

namespace receiver::data::tools::ntrip::client::corrections {

void Http::parse(QByteArrayView data, qsizetype blockSize)
{
    buffer.append(data);

    qsizetype const headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd >= 0) {
        qsizetype const lineEnd = buffer.indexOf(utils::View::crlf);
        statusLine(buffer.left(lineEnd >= 0 && lineEnd < headerEnd ? lineEnd : headerEnd), headerEnd + 4);
        return;
    }
    // Some casters answer with a bare status line.
    qsizetype const lineEnd = buffer.indexOf(utils::View::crlf);
    if (lineEnd >= 0) {
        statusLine(buffer.left(lineEnd), lineEnd + 2);
        return;
    }
    if (buffer.size() < blockSize)
        return;
    complete = true;
    ok = false;
    error = QObject::tr("no HTTP response");
    qDebug() << "no HTTP response:" << buffer;
}

void Http::reset()
{
    complete = false;
    ok = false;
    buffer.clear();
    body.clear();
    error.clear();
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
