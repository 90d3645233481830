#pragma once

#include "razero/data/files/list/IDownloadObserver.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace razero::data::files::list {
class IDownload;
}

namespace razero::model::files::list {

// The download of one receiver file into a local file, with its byte counts
// for the progress dialog. A finished download is written to the log.
class Download : public QObject, public data::files::list::IDownloadObserver
{
    Q_OBJECT
    Q_PROPERTY(qulonglong totalBytes READ totalBytes NOTIFY totalBytesChanged)
    Q_PROPERTY(qulonglong receivedBytes READ receivedBytes NOTIFY receivedBytesChanged)

public:
    explicit Download(data::files::list::IDownload& data);

    qulonglong totalBytes() const { return m_totalBytes; }
    qulonglong receivedBytes() const { return m_receivedBytes; }

    // The file-name part of the URL, fully decoded.
    Q_INVOKABLE QString fileName(QUrl const& dst) const;
    // The application folder as a local-file URL.
    Q_INVOKABLE QUrl appDir() const;
    Q_INVOKABLE bool fileExists(QUrl const& dst) const;
    // The local file for the receiver file `name` in the chosen `folder`: the
    // folder joined with the name as one path segment. A name that cannot be
    // a file name there (empty, "/", "\\", "..", a control character) or a
    // folder that is no local folder gives an empty URL, and errorOccured()
    // tells why.
    Q_INVOKABLE QUrl target(QUrl const& folder, QString const& name);

    void finished() override;
    void canceled() override;
    void error(QString const& text) override;
    void total(unsigned long bytes) override;
    void received(unsigned long bytes) override;

signals:
    // dst: the local file, a plain file name inside the chosen folder;
    // src: the receiver's file name.
    void start(QUrl dst, QString src);
    void cancel();
    void finishOccured();
    void cancelOccured();
    void errorOccured(QString v);
    void totalBytesChanged();
    void receivedBytesChanged();

private:
    void onStart(QUrl const& dst, QString const& src);
    // A local file whose name is a plain file name, with no way up.
    static bool plainTarget(QUrl const& dst);
    void reset();

    data::files::list::IDownload& m_data;
    qulonglong m_totalBytes = 0;
    qulonglong m_receivedBytes = 0;
    QString m_name;
    qint64 m_startTime = 0;
};

} // namespace razero::model::files::list
