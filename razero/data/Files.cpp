/*
 * Builds the current file, session and list parts on one hub, the list also from the connection
 * settings, and lends each out through its interface.
 */
#include "razero/data/Files.h"

#include "razero/data/files/Current.h"
#include "razero/data/files/List.h"
#include "razero/data/files/Session.h"

namespace razero::data {

Files::Files(receiver::Signals& hub, settings::IConnection& connection)
    : m_current(std::make_unique<files::Current>(hub))
    , m_session(std::make_unique<files::Session>(hub))
    , m_list(std::make_unique<files::List>(hub, connection))
{
}

// Defaulted here because deleting the parts needs their full types, which the header only
// forward-declares.
Files::~Files() = default;

files::ICurrent& Files::current()
{
    return *m_current;
}

files::ISession& Files::session()
{
    return *m_session;
}

files::IList& Files::list()
{
    return *m_list;
}

} // namespace razero::data
