/*
 * Gives each section model its part of the receiver data and connects update and idle to all four,
 * so whoever shows the page needs to signal only this object.
 */
#include "razero/model/Info.h"

namespace razero::model {

Info::Info(data::IInfo& data)
    : m_port(data.port())
    , m_ids(data.ids())
    , m_version(data.version())
    , m_options(data.options())
{
    // Qt drops these connections when either end is destroyed.
    connect(this, &Info::update, &m_port, &receiver::model::control::Static::update);
    connect(this, &Info::update, &m_ids, &info::Ids::update);
    connect(this, &Info::update, &m_version, &info::Version::update);
    connect(this, &Info::update, &m_options, &info::Options::update);

    connect(this, &Info::idle, &m_port, &receiver::model::control::Static::idle);
    connect(this, &Info::idle, &m_ids, &info::Ids::idle);
    connect(this, &Info::idle, &m_version, &info::Version::idle);
    connect(this, &Info::idle, &m_options, &info::Options::idle);
}

} // namespace razero::model
