#pragma once

#include "razero/data/files/list/IDownload.h"

#include <QObject>
#include <QSaveFile>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace settings {
class IConnection;
}

namespace razero::data::files::list {

// Downloads a receiver file from the receiver's web server, only on a network
// connection: GET http://<host>/data/<name>, the name one percent-encoded
// path segment of its Latin-1 bytes. The data goes to a temporary file beside
// the target that replaces the target only when the transfer ended with the
// HTTP status 200 and every write succeeded; then finished() is reported.
// One download at a time: a new start drops the earlier one. The data goes
// to the file as it arrives, the reply holding at most one piece unread; a
// redirect to another host or port is an error, not followed.
class Download : public QObject, public IDownload
{
    Q_OBJECT

public:
    explicit Download(settings::IConnection& connection);
    ~Download() override;

    void attachObserver(IDownloadObserver* observer) override;
    void start(QUrl const& dst, QString const& src) override;
    void cancel() override;

    // The address of a receiver file on the receiver's web server; empty when
    // the host or the name cannot make one.
    static QUrl address(QString const& host, QString const& name);

private:
    void readyRead();
    void progress(qint64 received, qint64 total);
    void replyFinished();
    // Ends the transfer in flight without a report.
    void dropReply();
    // Throws away what was written; the target stays as it was.
    void discard();
    void fail(QString const& text);

    settings::IConnection& m_connection;
    IDownloadObserver* m_observer = nullptr;
    // The file being written, while a transfer runs.
    std::unique_ptr<QSaveFile> m_file;
    qint64 m_written = 0;
    qint64 m_total = -1;
    qint64 m_received = -1;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QNetworkReply* m_reply = nullptr;
};

} // namespace razero::data::files::list
