#pragma once

#include "razero/data/tools/fw_loader/DstFile.h"

#include <QObject>
#include <QString>

#include <memory>

class QThread;

namespace razero::data::tools::fw_loader {

class CopyFile;

// A copy worker on a thread of its own. Copies go to the worker queued and run
// one after the other; cancel reaches it at once; what the worker reports
// comes back on this object's thread.
class CopyFileThread : public QObject
{
    Q_OBJECT

public:
    CopyFileThread();
    // Waits for the running copy to end, however long it takes.
    ~CopyFileThread() override;

    CopyFileThread(CopyFileThread const&) = delete;
    CopyFileThread& operator=(CopyFileThread const&) = delete;

signals:
    void copy(QString srcPath, DstFile const* dstFile);
    void upload(QString srcPath, QString dstPath);
    void cancel();

    void sizeTotal(qlonglong v);
    void sizeStep(qlonglong v);
    void created();
    void canceled();
    void errorOccured(QString text);

private:
    // The thread outlives its worker.
    std::unique_ptr<QThread> const m_thread;
    std::unique_ptr<CopyFile> m_worker;
};

} // namespace razero::data::tools::fw_loader
