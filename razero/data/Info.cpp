/*
 * Builds the four identification reads on one hub and lends them out through their interfaces. The
 * port read has no class of its own here: the generic Static is fitted with the Razero command
 * format and the port command, while the other three bring their own classes.
 */
#include "razero/data/Info.h"

#include "razero/data/info/Ids.h"
#include "razero/data/info/Options.h"
#include "razero/data/info/Version.h"
#include "razero/data/info/command/Port.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Static.h"

namespace razero::data {

Info::Info(receiver::Signals& hub)
    : m_port(std::make_unique<receiver::data::control::Static<protocol::command::Format, info::command::Port>>(hub))
    , m_ids(std::make_unique<info::Ids>(hub))
    , m_version(std::make_unique<info::Version>(hub))
    , m_options(std::make_unique<info::Options>(hub))
{
}

Info::~Info() = default;

receiver::data::control::IStatic& Info::port()
{
    return *m_port;
}

info::IIds& Info::ids()
{
    return *m_ids;
}

info::IVersion& Info::version()
{
    return *m_version;
}

info::IOptions& Info::options()
{
    return *m_options;
}

} // namespace razero::data
