/*
 * Keeps the chosen firmware file in m_file, copies it into a given folder and passes the progress
 * on to the observer. copyFile() has to come before uploadFile(), which otherwise only reports a
 * cancellation. The object that does the copying is made by the first upload that passes the
 * checks and is then reused. Without an observer the reports are dropped.
 */
#include "razero/data/tools/FwLoader.h"

#include "razero/data/tools/fw_loader/CopyFileThread.h"
#include "razero/data/tools/fw_loader/DownloadFile.h"
#include "razero/data/tools/fw_loader/DstFile.h"
#include "razero/protocol/command/Format.h"
#include "utils/Format.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace razero::data::tools {

namespace {

// The same file system object behind both paths; false when either is not there.
bool sameIdentity([[maybe_unused]] QString const& a, [[maybe_unused]] QString const& b)
{
#ifdef Q_OS_UNIX
    struct stat sa {};
    struct stat sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    // An inode number is unique only within its device, so both must match. This also finds hard
    // links, whose canonical paths differ.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#else
    return false;
#endif
}

} // namespace

FwLoader::FwLoader(receiver::Signals& hub)
    : m_hub(hub)
{
}

FwLoader::~FwLoader() = default;

void FwLoader::attachObserver(IFwLoaderObserver* observer)
{
    m_observer = observer;
}

void FwLoader::checkFile()
{
    if (!m_observer)
        return;
    if (m_file)
        m_observer->created();
    else
        m_observer->canceled();
}

void FwLoader::copyFile(QUrl const& url)
{
    // Released first, because the assignment alone would build the new object while the old one
    // still exists.
    m_file.reset();
    m_file = std::make_unique<fw_loader::DstFile>(QFileInfo(localPath(url)));
    if (m_observer) {
        m_observer->fileNameUpdated(m_file->fileName());
        m_observer->created();
    }
}

void FwLoader::downloadFile()
{
}

void FwLoader::uploadFile(QUrl const& url)
{
    if (!m_file) {
        qDebug() << "no firmware file is chosen";
        if (m_observer)
            m_observer->canceled();
        return;
    }
    QString const folder = localPath(url);
    // The folder "/media/usb" and the file "fw.bin" give "/media/usb/fw.bin".
    QString const target = QDir(QDir(folder).absolutePath()).filePath(m_file->fileName());
    // The target is compared with this path as well as the folders with each other, since an entry
    // in another folder may be a link back to the image.
    QString const image = m_file->path().path();
    // A copy into the image's own folder would overwrite the image itself.
    if (sameEntry(folder, m_file->folder().path()) || sameEntry(target, image)) {
        if (m_observer) {
            m_observer->canceled();
            m_observer->errorOccured(QObject::tr("The file cannot be copied to the same directory"));
        }
        return;
    }
    // The signal returns no result; the outcome arrives through the connections made in
    // copyThread().
    emit copyThread().upload(image, target);
}

void FwLoader::resetReceiver()
{
    emit m_hub.send(razero::protocol::command::Format::defaultCommand(m_reset));
}

void FwLoader::copyCancel()
{
    cancel();
}

void FwLoader::downloadCancel()
{
}

void FwLoader::uploadCancel()
{
    cancel();
}

QString FwLoader::fileName() const
{
    return m_file ? m_file->fileName() : QString();
}

std::pair<qint64, QString> FwLoader::fileSize() const
{
    if (!m_file)
        return {0, QString()};
    // Looked up anew on each call, so a file that has since vanished gives size 0 and an empty
    // text.
    QFileInfo const info(m_file->path().path());
    if (!info.exists() || !info.isFile())
        return {0, QString()};
    return {info.size(), utils::Format::fileSize(info.size())};
}

QString FwLoader::localPath(QUrl const& url)
{
    // A URL without the file scheme falls back to its path, decoded so that "%20" becomes a space.
    return url.isLocalFile() ? url.toLocalFile() : url.path(QUrl::FullyDecoded);
}

bool FwLoader::sameEntry(QString const& a, QString const& b)
{
    QFileInfo const infoA(a);
    QFileInfo const infoB(b);
    // The canonical path of a missing entry is empty, so without these tests two missing entries
    // would count as the same.
    if (infoA.exists() && infoB.exists())
        return infoA.canonicalFilePath() == infoB.canonicalFilePath() || sameIdentity(a, b);
    // With either entry missing, only the spelling can be compared: "/a/b/../c" equals "/a/c".
    return QDir::cleanPath(infoA.absoluteFilePath()) == QDir::cleanPath(infoB.absoluteFilePath());
}

fw_loader::CopyFileThread& FwLoader::copyThread()
{
    // Connecting only at creation keeps each report from reaching the observer more than once
    // after repeated uploads.
    if (!m_copy) {
        m_copy = std::make_unique<fw_loader::CopyFileThread>();
        fw_loader::CopyFileThread* const copy = m_copy.get();
        // The observer is looked up when each report arrives.
        connect(copy, &fw_loader::CopyFileThread::sizeTotal, this, [this](qlonglong size) {
            if (m_observer)
                m_observer->progressSize(size);
        });
        connect(copy, &fw_loader::CopyFileThread::sizeStep, this, [this](qlonglong step) {
            if (m_observer)
                m_observer->progressStep(step);
        });
        connect(copy, &fw_loader::CopyFileThread::created, this, [this] {
            if (m_observer)
                m_observer->created();
        });
        connect(copy, &fw_loader::CopyFileThread::canceled, this, [this] {
            if (m_observer)
                m_observer->canceled();
        });
        connect(copy, &fw_loader::CopyFileThread::errorOccured, this, [this](QString const& text) {
            if (m_observer)
                m_observer->errorOccured(text);
        });
    }
    return *m_copy;
}

void FwLoader::cancel()
{
    // Before the first copy there is nothing to stop, and none is created just for that.
    if (m_copy)
        emit m_copy->cancel();
}

} // namespace razero::data::tools
