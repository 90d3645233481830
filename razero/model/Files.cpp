/*
 * Builds the three sections of the files page and passes the page's update and idle on to each of
 * them, so one signal reaches the whole page.
 */
#include "razero/model/Files.h"

#include "razero/data/IFiles.h"
#include "settings/receiver/razero/IFile.h"

namespace razero::model {

Files::Files(settings::receiver::razero::IFile& settings, data::IFiles& data)
    : m_current(settings.current(), data.current())
    , m_session(data.session())
    , m_list(settings.sorting(), data.list())
{
    // The sections are signalled one after another: current file, session, then list.
    connect(this, &Files::update, this, [this] {
        emit m_current.update();
        emit m_session.update();
        emit m_list.update();
    });
    connect(this, &Files::idle, this, [this] {
        emit m_current.idle();
        emit m_session.idle();
        emit m_list.idle();
    });
    // A closed file shows up in the list.
    connect(&m_current, &files::Current::closeFileOccured, &m_list, &files::List::update);
}

Files::~Files() = default;

} // namespace razero::model
