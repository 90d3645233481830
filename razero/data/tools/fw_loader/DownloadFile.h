#pragma once

#include "razero/data/tools/fw_loader/DstFile.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

namespace razero::data::tools::fw_loader {

// Fetches a firmware image from the firmware server over HTTP into a file.
// The file is written as a temporary beside its place and takes its name
// only after a complete transfer answered with status 200.
class DownloadFile : public QObject
{
    Q_OBJECT

public:
    // The firmware server: scheme, host and, when not the default, port.
    static QUrl defaultServer();

    explicit DownloadFile(QUrl server = defaultServer());
    ~DownloadFile() override;

    DownloadFile(DownloadFile const&) = delete;
    DownloadFile& operator=(DownloadFile const&) = delete;

    // The address of an image on the server: "/firmware/" and the name as one
    // path segment.
    QUrl url(QString const& fileName) const;

signals:
    void start(DstFile const* dstFile);
    // Stops the running transfer when its next data arrives.
    void cancel();

    void sizeTotal(qlonglong v);
    // The running total of bytes received.
    void sizeStep(qlonglong v);
    void created();
    void canceled();
    void errorOccured(QString err);

private:
    void process(DstFile const* dstFile);
    void readyRead();
    void finished();
    // Writes what the reply holds; false when a write failed.
    bool store();
    void failed(QString const& text);
    void release();
    void discard();

    QUrl const m_server;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    std::atomic<bool> m_cancel{false};
};

} // namespace razero::data::tools::fw_loader
