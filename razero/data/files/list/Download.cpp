/*
 * Fetches one recorded file over HTTP into a local file. start() checks the connection, name and
 * address, opens the target and sends the request; readyRead() moves the body into the file in
 * pieces, progress() passes on the counts, and replyFinished() commits or discards. One transfer
 * runs at a time, with m_reply as its reply and m_file as its target. When a transfer fails, both
 * are let go before the observer hears of it, so a start() from its callback finds nothing left
 * over.
 */
#include "razero/data/files/list/Download.h"

#include "razero/data/files/list/FileName.h"
#include "razero/data/files/list/IDownloadObserver.h"
#include "settings/IConnection.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace razero::data::files::list {

namespace {
// The most read from the transfer and written at once, and the most the
// reply holds unread: the transfer waits for the file.
constexpr qint64 piece = 512000;

// The same web server: another host or port is not followed.
bool sameServer(QUrl const& a, QUrl const& b)
{
    // An absent port counts as 80, so "host" and "host:80" are the same server; a change of scheme
    // makes it another one.
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(80) == b.port(80);
}

} // namespace

Download::Download(settings::IConnection& connection)
    : m_connection(connection)
{
}

Download::~Download()
{
    // Unlike cancel(), this tells the observer nothing.
    dropReply();
    discard();
}

void Download::attachObserver(IDownloadObserver* observer)
{
    m_observer = observer;
}

// Gives an empty QUrl when the name or the host cannot be used. The host setting is read as an
// authority, so "receiver:8080" yields host and port, while "user@receiver" is refused for its
// user part.
QUrl Download::address(QString const& host, QString const& name)
{
    if (!FileName::valid(name))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setAuthority(host.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return {};
    // Encoded first because the path is parsed with "%" as an escape: a literal "%" would go out
    // as "%25".
    url.setPath(QStringLiteral("/data/") + QString::fromLatin1(name.toLatin1().toPercentEncoding()),
                QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

void Download::start(QUrl const& dst, QString const& src)
{
    // The checks up to the address come before dropReply(), so a call refused by them leaves a
    // running transfer alone.
    if (m_connection.source().lastConnection().value() != settings::connection::ISource::Network) {
        qDebug() << "unexpected error: not network connection";
        if (m_observer)
            m_observer->error(QObject::tr("Download: not network connection"));
        return;
    }
    if (!FileName::valid(src)) {
        qDebug() << "download: refused file name" << src;
        if (m_observer)
            m_observer->error(QObject::tr("Download: not a valid file name"));
        return;
    }
    QUrl const url = address(m_connection.port().network().lastConnection().tcp().host().value(), src);
    if (url.isEmpty()) {
        qDebug() << "download: no address from the host setting";
        if (m_observer)
            m_observer->error(QObject::tr("Download: not a valid receiver address"));
        return;
    }
    // A transfer still running ends here without a report to the observer.
    dropReply();
    if (m_file) {
        qDebug() << "unexpected error: file already opens";
        discard();
    }
    // QSaveFile writes to a temporary and replaces the target only on commit(), so a transfer that
    // fails leaves an existing file as it was.
    m_file = std::make_unique<QSaveFile>(dst.toLocalFile());
    if (!m_file->open(QIODevice::WriteOnly)) {
        qDebug() << "download:" << m_file->fileName() << m_file->errorString();
        // Copied before reset() destroys the object that holds the text.
        QString const text = m_file->errorString();
        m_file.reset();
        if (m_observer)
            m_observer->error(text);
        return;
    }
    m_written = 0;
    // -1 means not reported yet and differs from every written size, even the 0 of an empty file.
    m_total = -1;
    m_received = -1;
    if (!m_manager)
        m_manager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    // Under this policy the reply waits at a redirect until redirectAllowed() is emitted.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    m_reply = m_manager->get(request);
    m_reply->setReadBufferSize(piece);
    connect(m_reply, &QNetworkReply::redirected, this, [this, url](QUrl const& target) {
        if (!m_reply)
            return;
        // Each target is resolved against and compared with the address first asked for, not the
        // previous hop.
        QUrl const next = url.resolved(target);
        if (sameServer(url, next)) {
            emit m_reply->redirectAllowed();
            return;
        }
        fail(tr("Download: the receiver redirects to %1, which is not followed")
                 .arg(next.toString(QUrl::RemoveUserInfo)));
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &Download::readyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &Download::progress);
    connect(m_reply, &QNetworkReply::finished, this, &Download::replyFinished);
}

void Download::cancel()
{
    if (m_reply)
        m_reply->abort();
    dropReply();
    discard();
    if (m_observer)
        m_observer->canceled();
}

void Download::readyRead()
{
    if (!m_reply)
        return;
    // Only the body of a found file goes into the file, never an error page.
    bool const found = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    // The body of an error page is read as well and thrown away; left unread, it would fill the
    // limited buffer and hold up the end of the reply.
    while (m_reply->bytesAvailable() > 0) {
        QByteArray const chunk = m_reply->read(piece);
        if (!found || !m_file)
            continue;
        // A short write counts as a failure. fail() clears m_reply, so the loop has to be left at
        // once.
        if (m_file->write(chunk) != chunk.size())
            return fail(m_file->errorString());
        m_written += chunk.size();
    }
}

void Download::progress(qint64 received, qint64 total)
{
    if (!m_observer)
        return;
    // Qt gives -1 while the length is unknown, which would turn into a huge number as unsigned
    // long.
    if (total >= 0) {
        m_total = total;
        m_observer->total(static_cast<unsigned long>(total));
    }
    m_received = received;
    m_observer->received(static_cast<unsigned long>(received));
}

void Download::replyFinished()
{
    QNetworkReply* const reply = m_reply;
    if (!reply)
        return;
    // Bytes may still be buffered when the reply finishes; without this last read the end of the
    // file would be missing.
    readyRead();
    if (m_reply != reply)
        return; // a write failed and was reported
    m_reply = nullptr;
    // Deletion waits for the event loop: the reply is the sender of the signal being handled, and
    // its error and status are still read below.
    reply->disconnect(this);
    reply->deleteLater();

    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "download:" << reply->error() << reply->errorString();
        discard();
        if (m_observer)
            m_observer->error(reply->errorString());
        return;
    }
    int const status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt already reports a status such as 404 as an error above; this catches those it takes for
    // success, such as 204.
    if (status != 200) {
        qDebug() << "download: HTTP status" << status;
        discard();
        if (m_observer)
            m_observer->error(QObject::tr("Download: the receiver answered with the HTTP status %1").arg(status));
        return;
    }
    // Moved out so that m_file is empty whatever commit() returns and before the observer is
    // called.
    std::unique_ptr<QSaveFile> const file = std::move(m_file);
    if (!file || !file->commit()) {
        QString const text = file ? file->errorString() : QString();
        qDebug() << "download:" << (file ? file->fileName() : QString()) << text;
        if (m_observer)
            m_observer->error(text);
        return;
    }
    if (!m_observer)
        return;
    // A transfer of unknown length tells its size only now.
    if (m_total != m_written)
        m_observer->total(static_cast<unsigned long>(m_written));
    // For 1000 bytes of unknown length m_total is still -1, so total(1000) goes out, while
    // received() is repeated only if the last progress gave another count.
    if (m_received != m_written)
        m_observer->received(static_cast<unsigned long>(m_written));
    m_observer->finished();
}

void Download::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply* const reply = m_reply;
    // Cleared and disconnected before abort(), which emits finished() and would otherwise run
    // replyFinished() in the middle of this.
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void Download::discard()
{
    // An uncommitted file takes its temporary with it, without the sync to
    // disk that a commit would cost first.
    m_file.reset();
}

// Ends a transfer for a reason found here, not by the reply. dropReply() cuts the connections
// first, so no second report follows from replyFinished().
void Download::fail(QString const& text)
{
    qDebug() << "download:" << (m_file ? m_file->fileName() : QString()) << text;
    dropReply();
    discard();
    if (m_observer)
        m_observer->error(text);
}

} // namespace razero::data::files::list
