/*
 * Forwards update and idle of the section to the mask object, which handles them by itself.
 */
#include "razero/model/params/Satellites.h"

namespace razero::model::params {

Satellites::Satellites(settings::ui::IExpanded& expanded, razero::data::params::ISatellites& data)
    : ExpandedObject(expanded)
    , m_rtm(data.rtm())
{
    connect(this, &Satellites::update, &m_rtm, &satellites::Rtm::update);
    connect(this, &Satellites::idle, &m_rtm, &satellites::Rtm::idle);
}

} // namespace razero::model::params
