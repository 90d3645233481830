/*
 * Owns the section models of the files page and hands them to the views as constant pointers;
 * update or idle emitted here reaches each section through the constructor's connections.
 */
#pragma once

#include "razero/model/files/Current.h"
#include "razero/model/files/List.h"
#include "razero/model/files/Session.h"

#include <QObject>

namespace settings::receiver::razero {
// Only references to these interfaces appear here, so a declaration is enough; the source file
// includes the definitions.
class IFile;
}
namespace razero::data {
class IFiles;
}

namespace razero::model {

// The receiver's files page: the file being recorded, the recording
// parameters and the list of stored files.
class Files : public QObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::files::Current* current READ current CONSTANT)
    Q_PROPERTY(razero::model::files::Session* session READ session CONSTANT)
    Q_PROPERTY(razero::model::files::List* list READ list CONSTANT)

public:
    Files(settings::receiver::razero::IFile& settings, data::IFiles& data);
    ~Files() override;

    files::Current* current() { return &m_current; }
    files::Session* session() { return &m_session; }
    files::List* list() { return &m_list; }

signals:
    void update();
    void idle();

private:
    // Held by value, so the pointers handed out above are valid just as long as this object.
    files::Current m_current;
    files::Session m_session;
    files::List m_list;
};

} // namespace razero::model
