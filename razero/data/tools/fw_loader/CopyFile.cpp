/*
 * Copies one file to another in chunks and reports how it ended. Both request signals lead to
 * copyTo, the copy signal by way of the checks in copyInto; transfer does the work and returns an
 * outcome, which copyTo turns into the closing signals. The cancel flag is the state shared with
 * other threads: it may be set from outside while transfer polls it.
 */
#include "razero/data/tools/fw_loader/CopyFile.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QThread>

namespace razero::data::tools::fw_loader {

CopyFile::CopyFile()
{
    connect(this, &CopyFile::copy, this, &CopyFile::copyInto);
    connect(this, &CopyFile::upload, this, &CopyFile::copyTo);
    // Direct, because a queued cancel would wait in the worker's event queue until the copy it is
    // meant to stop had returned.
    connect(this, &CopyFile::cancel, this, [this] { m_cancel = true; }, Qt::DirectConnection);
}

void CopyFile::copyInto(QString const& srcPath, DstFile const* dstFile)
{
    if (!dstFile) {
        qDebug() << "nullptr";
        return;
    }
    if (!dstFile->folder().create())
        return;
    QString const& dstPath = dstFile->path().path();
    // With equal paths the remove below would delete the source before it could be read.
    if (dstPath == srcPath)
        return;
    qsizetype const slash = srcPath.lastIndexOf(u'/');
    if (slash < 0) {
        qDebug() << "[ERROR] CopyFile::sameName:" << "no slash =>" << srcPath;
        return;
    }
    // For "/tmp/fw.bin" the last slash is at 4, so the text from 5 on, "fw.bin", has to equal the
    // target's name.
    if (QStringView(srcPath).mid(slash + 1) != dstFile->fileName()) {
        qDebug() << "[ERROR] CopyFile::sameName:" << "incorrect file name =>" << srcPath;
        return;
    }
    dstFile->path().remove();
    if (dstFile->path().exists())
        return;
    copyTo(srcPath, dstPath);
}

void CopyFile::copyTo(QString const& srcPath, QString const& dstPath)
{
    // Cleared for each copy, so a cancel meant for an earlier one does not stop this one.
    m_cancel = false;
    // Reported only once both files are closed and no temporary file is left.
    Outcome const outcome = transfer(srcPath, dstPath);
    switch (outcome.result) {
    case Created:
        emit created();
        break;
    case Canceled:
        emit canceled();
        break;
    case Failed:
        emit canceled();
        emit errorOccured(outcome.error);
        break;
    }
}

CopyFile::Outcome CopyFile::transfer(QString const& srcPath, QString const& dstPath)
{
    QFile src(srcPath);
    if (!src.open(QIODevice::ReadOnly)) {
        qDebug() << "the firmware file cannot be opened:" << src.fileName() << src.errorString();
        return {Failed, QObject::tr("The firmware file cannot be read: %1").arg(src.errorString())};
    }
    // Not committed, the temporary file is removed when dst goes. Unbuffered,
    // every write reports what really reached the drive.
    QSaveFile dst(dstPath);
    if (!dst.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qDebug() << "the target file cannot be opened:" << dst.fileName() << dst.errorString();
        return {Failed, QObject::tr("The file cannot be written to the chosen folder: %1").arg(dst.errorString())};
    }

    emit sizeTotal(src.size());
    // A file of 1,200,000 bytes goes in steps of 512,000, 512,000 and 176,000. An empty file skips
    // the loop and is committed with no step announced.
    while (!src.atEnd()) {
        if (m_cancel) {
            dst.cancelWriting();
            return {Canceled, {}};
        }
        QThread::usleep(1);
        QByteArray const chunk = src.read(stepSize);
        // Before the end of the file an empty chunk means a failed read; without this exit the
        // loop could turn for ever.
        if (chunk.isEmpty()) {
            qDebug() << "the firmware file cannot be read:" << src.fileName() << src.errorString();
            dst.cancelWriting();
            return {Failed, QObject::tr("The firmware file cannot be read: %1").arg(src.errorString())};
        }
        qint64 const written = dst.write(chunk);
        if (written != chunk.size()) {
            qDebug() << "the target file cannot be written:" << dst.fileName() << dst.errorString();
            // Taken first, because cancelWriting replaces the error text with its own.
            QString const reason = dst.errorString();
            dst.cancelWriting();
            return {Failed, QObject::tr("The file cannot be written to the chosen folder: %1").arg(reason)};
        }
        emit sizeStep(written);
    }
    if (!dst.commit()) {
        qDebug() << "the target file cannot be written:" << dst.fileName() << dst.errorString();
        return {Failed, QObject::tr("The file cannot be written to the chosen folder: %1").arg(dst.errorString())};
    }
    return {Created, {}};
}

} // namespace razero::data::tools::fw_loader
