#pragma once

#include "razero/data/tools/fw_loader/DstFile.h"

#include <QObject>
#include <QString>

#include <atomic>

namespace razero::data::tools::fw_loader {

// The copy worker; it lives in the worker thread of CopyFileThread. The
// target is written as a temporary file beside it and takes the target's
// name only when every byte was written, so a cancelled or failed copy
// leaves nothing behind.
class CopyFile : public QObject
{
    Q_OBJECT

public:
    // The most bytes moved, and announced, per step.
    static constexpr qint64 stepSize = 512000;

    CopyFile();

signals:
    // Copies srcPath into dstFile's folder under its name. Runs in the thread
    // the worker lives in.
    void copy(QString srcPath, DstFile const* dstFile);
    // Copies srcPath to dstPath. Runs in the thread the worker lives in.
    void upload(QString srcPath, QString dstPath);
    // Stops the running copy at its next step; handled at once in the thread
    // that emits it.
    void cancel();

    void sizeTotal(qlonglong v);
    void sizeStep(qlonglong v);
    void created();
    // The copy ended without a result: cancelled, or failed (then followed by
    // errorOccured).
    void canceled();
    void errorOccured(QString text);

private:
    enum Result { Created, Canceled, Failed };
    struct Outcome
    {
        Result result;
        // The text for the user when failed.
        QString error;
    };

    void copyInto(QString const& srcPath, DstFile const* dstFile);
    void copyTo(QString const& srcPath, QString const& dstPath);
    Outcome transfer(QString const& srcPath, QString const& dstPath);

    std::atomic<bool> m_cancel{false};
};

} // namespace razero::data::tools::fw_loader
