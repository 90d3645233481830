/*
 * Joins the parts of the file-list panel: the page's update and idle go on to the list, and both
 * kinds of removal end in one handler that reads the list again.
 */
#include "razero/model/files/List.h"

#include "razero/data/files/IList.h"

namespace razero::model::files {

List::List(settings::ISorting& sorting, data::files::IList& data)
    : m_files(sorting, data)
    , m_removeFile(data.removeFile(), data.data())
    , m_removeAll(data.removeAll(), data.data())
    , m_download(data.download())
{
    connect(this, &List::update, &m_files, &list::Files::update);
    connect(this, &List::idle, &m_files, &list::Files::idle);
    connect(&m_removeFile, &list::RemoveFile::finished, this, [this] {
        emit m_files.update();
        emit fileRemoved();
    });
    // A run over many files is passed on as a single finish, so the list is read once at its end,
    // not once per file.
    connect(&m_removeAll, &list::RemoveAll::finished, &m_removeFile, &list::RemoveFile::finished);
}

} // namespace razero::model::files
