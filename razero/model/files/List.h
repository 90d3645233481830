#pragma once

#include "razero/model/files/list/Download.h"
#include "razero/model/files/list/Files.h"
#include "razero/model/files/list/RemoveAll.h"
#include "razero/model/files/list/RemoveFile.h"

#include <QObject>

namespace settings {
class ISorting;
}
namespace razero::data::files {
class IList;
}

namespace razero::model::files {

// The file-list panel: the list itself, removal of one or of all files, and
// the download of a file. After any removal the list is read again.
class List : public QObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::files::list::Files* files READ files CONSTANT)
    Q_PROPERTY(razero::model::files::list::RemoveFile* removeFile READ removeFile CONSTANT)
    Q_PROPERTY(razero::model::files::list::RemoveAll* removeAll READ removeAll CONSTANT)
    Q_PROPERTY(razero::model::files::list::Download* download READ download CONSTANT)

public:
    List(settings::ISorting& sorting, data::files::IList& data);

    list::Files* files() { return &m_files; }
    list::RemoveFile* removeFile() { return &m_removeFile; }
    list::RemoveAll* removeAll() { return &m_removeAll; }
    list::Download* download() { return &m_download; }

signals:
    void update();
    void idle();
    void clear();
    void fileRemoved();

private:
    list::Files m_files;
    list::RemoveFile m_removeFile;
    list::RemoveAll m_removeAll;
    list::Download m_download;
};

} // namespace razero::model::files
