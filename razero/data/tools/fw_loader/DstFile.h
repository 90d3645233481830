#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace razero::data::tools::fw_loader {

// A file named by three parts: its name without folder, its folder and the
// full path of the folder joined with the name.
class DstFile
{
public:
    // The folder of a file.
    class Folder
    {
    public:
        explicit Folder(QString const& path);

        // True when the folder exists; otherwise creates it (one level) and
        // tells whether that worked.
        bool create() const;
        QString path() const { return m_dir.path(); }
        QString absolutePath() const { return m_dir.absolutePath(); }

    private:
        QDir m_dir;
    };

    // The full path of a file.
    class Path
    {
    public:
        explicit Path(QString path);

        // False when no file is there; otherwise removes it and tells whether
        // that worked.
        bool remove() const;
        bool exists() const;
        QString const& path() const { return m_path; }

    private:
        QString m_path;
    };

    explicit DstFile(QFileInfo const& info);

    QString const& fileName() const { return m_fileName; }
    Folder const& folder() const { return m_folder; }
    Path const& path() const { return m_path; }

private:
    QString m_fileName;
    Folder m_folder;
    Path m_path;
};

} // namespace razero::data::tools::fw_loader
