/*
 * Streams the reply to an HTTP request into a file that is committed only on success. The start
 * signal leads to process, which opens the file and sends the request; readyRead stores data as it
 * comes, and finished checks the result, stores the rest and commits. A set m_reply marks a
 * transfer in progress and a set m_file an uncommitted file, and the handlers use both to tell
 * what is still left to report or clean up.
 */
#include "razero/data/tools/fw_loader/DownloadFile.h"

#include <QDebug>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QThread>

namespace razero::data::tools::fw_loader {

namespace {

constexpr qint64 stepSize = 512000;

} // namespace

QUrl DownloadFile::defaultServer()
{
    QUrl server;
    server.setScheme(QStringLiteral("http"));
    server.setHost(QStringLiteral("firmware.veltrana.com"));
    return server;
}

DownloadFile::DownloadFile(QUrl server)
    : m_server(std::move(server))
{
    connect(this, &DownloadFile::start, this, &DownloadFile::process);
    // Only sets the flag; readyRead and finished act on it in their own thread.
    connect(this, &DownloadFile::cancel, this, [this] { m_cancel = true; }, Qt::DirectConnection);
}

DownloadFile::~DownloadFile()
{
    if (m_reply) {
        // Disconnected first, so that neither the abort nor the deletion calls back into this
        // object while it is being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply.data();
    }
}

QUrl DownloadFile::url(QString const& fileName) const
{
    QUrl url = m_server;
    // Encoding the name keeps it one segment: "fw 1.bin" becomes "fw%201.bin", and a "/" inside it
    // becomes "%2F". Tolerant mode takes these escapes as they are, where decoded mode would
    // encode their "%" again.
    QString const segment = QString::fromLatin1(QUrl::toPercentEncoding(fileName));
    url.setPath(QStringLiteral("/firmware/") + segment, QUrl::TolerantMode);
    return url;
}

void DownloadFile::process(DstFile const* dstFile)
{
    if (!dstFile) {
        qDebug() << "nullptr";
        return;
    }
    // One transfer at a time: a second start is dropped and the running one goes on with its file.
    if (m_reply) {
        qWarning() << "DownloadFile::process: in progress";
        return;
    }
    if (!dstFile->folder().create())
        return;

    m_cancel = false;
    if (!m_manager)
        m_manager = std::make_unique<QNetworkAccessManager>();

    if (m_file && m_file->isOpen()) {
        qDebug() << "unexpectedly file is open";
        m_file->cancelWriting();
    }
    m_file = std::make_unique<QSaveFile>(dstFile->path().path());
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qDebug() << "the file cannot be opened:" << m_file->fileName() << m_file->errorString();
        m_file.reset();
        return;
    }

    QUrl const address = url(dstFile->fileName());
    QNetworkRequest request(address);
    // Under this policy a redirect waits until redirectAllowed is emitted, which leaves the
    // decision to the handler below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    m_reply = m_manager->get(request);
    QNetworkReply* const reply = m_reply.data();
    // The reply holds at most one step unread: the transfer waits for the file.
    reply->setReadBufferSize(stepSize);
    connect(reply, &QNetworkReply::redirected, this, [this, reply, address](QUrl const& target) {
        // A relative target is completed from the requested address. Scheme, host and port must
        // then all match; port(80) stands in for a missing port, so no port and an explicit 80
        // count as equal.
        QUrl const next = address.resolved(target);
        if (next.scheme() == address.scheme() && next.host().compare(address.host(), Qt::CaseInsensitive) == 0
            && next.port(80) == address.port(80)) {
            emit reply->redirectAllowed();
            return;
        }
        failed(tr("The firmware server redirects to %1, which is not followed")
                   .arg(next.toString(QUrl::RemoveUserInfo)));
    });
    connect(reply, &QNetworkReply::readyRead, this, &DownloadFile::readyRead);
    // The total is -1 while the length is unknown, and it is passed on as it is.
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        emit sizeTotal(total);
        emit sizeStep(received);
    });
    connect(reply, &QNetworkReply::finished, this, &DownloadFile::finished);
    // Serves a reply deleted by something other than this class; release and the destructor
    // disconnect first, so their own deletions do not come here.
    connect(reply, &QObject::destroyed, this, [this] {
        m_reply = nullptr;
        discard();
    });
}

void DownloadFile::readyRead()
{
    if (!m_reply)
        return;
    QThread::usleep(1);
    if (m_cancel) {
        // The file goes before the abort: finished, which the abort brings about, then finds no
        // file, does not report the cancel twice and only releases the reply.
        discard();
        emit canceled();
        m_reply->abort();
        return;
    }
    if (!store())
        failed(QObject::tr("The firmware file cannot be written: %1").arg(m_file ? m_file->errorString() : QString()));
}

// Having no file counts as a failed write. A cancel merely ends the loop early and still gives
// true.
bool DownloadFile::store()
{
    while (m_reply && m_reply->bytesAvailable() > 0 && !m_cancel) {
        QByteArray const chunk = m_reply->read(stepSize);
        if (!m_file || m_file->write(chunk) != chunk.size()) {
            qDebug() << "the file cannot be written:" << (m_file ? m_file->fileName() : QString())
                     << (m_file ? m_file->errorString() : QString());
            return false;
        }
    }
    return true;
}

void DownloadFile::finished()
{
    if (!m_reply)
        return;
    QNetworkReply& reply = *m_reply;
    if (m_cancel) {
        // Unless seen with the data already, the cancel is reported now.
        if (m_file) {
            discard();
            emit canceled();
        }
        release();
        return;
    }
    if (reply.error() != QNetworkReply::NoError) {
        qDebug() << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error())
                 << reply.errorString();
        failed(reply.errorString());
        return;
    }
    int const status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply can be free of network errors and still not be the image, as with 204. A missing
    // status converts to 0 and is refused too.
    if (status != 200) {
        qDebug() << "the firmware server answered with the status" << status;
        failed(QObject::tr("The firmware server answered with the status %1").arg(status));
        return;
    }
    // Bytes still in the reply's buffer must be stored before the commit, or the end of the image
    // would be lost.
    if (!store() || !m_file || !m_file->commit()) {
        qDebug() << "the file cannot be written:" << (m_file ? m_file->fileName() : QString())
                 << (m_file ? m_file->errorString() : QString());
        failed(QObject::tr("The firmware file cannot be written: %1").arg(m_file ? m_file->errorString() : QString()));
        return;
    }
    m_file.reset();
    emit created();
    release();
}

void DownloadFile::failed(QString const& text)
{
    discard();
    emit errorOccured(text);
    if (m_reply) {
        // Disconnected before the abort, so that finished does not run and report the same failure
        // again.
        m_reply->disconnect(this);
        m_reply->abort();
        release();
    }
}

void DownloadFile::release()
{
    if (!m_reply)
        return;
    QNetworkReply* const reply = m_reply.data();
    m_reply = nullptr;
    reply->disconnect(this);
    // Deleted later, because this runs inside handlers of the reply's own signals, where deleting
    // the sender at once would pull it away in mid-emission.
    reply->deleteLater();
}

void DownloadFile::discard()
{
    // Not committed, the temporary file goes with the object.
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
}

} // namespace razero::data::tools::fw_loader
