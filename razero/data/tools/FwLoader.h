#pragma once

#include "razero/data/tools/IFwLoader.h"
#include "razero/protocol/Command.h"
#include "receiver/Signals.h"

#include <QObject>

#include <memory>

namespace razero::data::tools {

namespace fw_loader {
class CopyFileThread;
class DownloadFile;
class DstFile;
} // namespace fw_loader

// The firmware loader: remembers the chosen image, copies it on a worker
// thread into the folder the user picked (the root of the receiver's USB
// drive) and reboots the receiver. Every notification runs on the GUI thread.
class FwLoader : public QObject, public IFwLoader
{
    Q_OBJECT

public:
    explicit FwLoader(receiver::Signals& hub);
    // Waits for a running copy to end.
    ~FwLoader() override;

    FwLoader(FwLoader const&) = delete;
    FwLoader& operator=(FwLoader const&) = delete;

    void attachObserver(IFwLoaderObserver* observer) override;
    void checkFile() override;
    void copyFile(QUrl const& url) override;
    void downloadFile() override;
    void uploadFile(QUrl const& url) override;
    void resetReceiver() override;
    void copyCancel() override;
    void downloadCancel() override;
    void uploadCancel() override;
    QString fileName() const override;
    std::pair<qint64, QString> fileSize() const override;

    // The local path a url names: its local file path, or else its path.
    static QString localPath(QUrl const& url);
    // True when both paths reach the same file or folder, whatever the
    // spelling (symbolic links, "..", a trailing "/", a hard link).
    static bool sameEntry(QString const& a, QString const& b);

private:
    fw_loader::CopyFileThread& copyThread();
    void cancel();

    receiver::Signals& m_hub;
    IFwLoaderObserver* m_observer = nullptr;
    razero::protocol::Command const m_reset{"RESET", "RESET,RAZERO"};
    // Released from the bottom up: the copy thread is joined first.
    std::unique_ptr<fw_loader::DstFile> m_file;
    std::unique_ptr<fw_loader::DownloadFile> m_download;
    std::unique_ptr<fw_loader::CopyFileThread> m_copy;
};

} // namespace razero::data::tools
