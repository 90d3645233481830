#pragma once

#include "razero/data/IFiles.h"

#include <memory>

namespace receiver {
class Signals;
}
namespace settings {
class IConnection;
}

namespace razero::data {

namespace files {
class Current;
class Session;
class List;
} // namespace files

// Owns the three parts of the file store, built in the order current,
// session, list and destroyed in the reverse order.
class Files : public IFiles
{
public:
    // The connection settings give the receiver's network address for downloads.
    Files(receiver::Signals& hub, settings::IConnection& connection);
    ~Files() override;

    Files(Files const&) = delete;
    Files& operator=(Files const&) = delete;

    files::ICurrent& current() override;
    files::ISession& session() override;
    files::IList& list() override;

private:
    std::unique_ptr<files::Current> const m_current;
    std::unique_ptr<files::Session> const m_session;
    std::unique_ptr<files::List> const m_list;
};

} // namespace razero::data
