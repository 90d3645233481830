/*
 * Splits a file's path into name, folder and full path once, at construction, and offers small
 * disk operations on the parts, which log a failure and return false.
 */
#include "razero/data/tools/fw_loader/DstFile.h"

#include <QDebug>
#include <QFile>

namespace razero::data::tools::fw_loader {

DstFile::Folder::Folder(QString const& path)
    : m_dir(path)
{
}

bool DstFile::Folder::create() const
{
    if (m_dir.exists())
        return true;
    QString const path = m_dir.absolutePath();
    // Only the last level is made: for "/a/b" the folder "/a" must already exist.
    bool const made = QDir().mkdir(path);
    if (!made)
        qDebug() << "the folder cannot be created:" << path;
    return made;
}

DstFile::Path::Path(QString path)
    : m_path(std::move(path))
{
}

bool DstFile::Path::remove() const
{
    QFile file(m_path);
    if (!file.exists())
        return false;
    bool const removed = file.remove();
    if (!removed)
        qDebug() << "the file cannot be removed:" << file.fileName() << file.errorString();
    return removed;
}

bool DstFile::Path::exists() const
{
    return QFileInfo::exists(m_path);
}

// "/media/usb/fw.bin" gives the name "fw.bin", the folder "/media/usb" and the same full path
// again.
DstFile::DstFile(QFileInfo const& info)
    : m_fileName(info.fileName())
    , m_folder(info.path())
    , m_path(QDir(info.path()).filePath(info.fileName()))
{
}

} // namespace razero::data::tools::fw_loader
