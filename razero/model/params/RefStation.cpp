/*
 * Builds the three parts of the section from their data and relays update to the id.
 */
#include "razero/model/params/RefStation.h"

namespace razero::model::params {

RefStation::RefStation(settings::receiver::razero::params::IRefStation& stored,
                       razero::data::params::IRefStation& data)
    : ExpandedObject(stored)
    , m_id(data.id())
    , m_position(stored.position(), data.position())
    , m_corrections(data.corrections())
{
    // Position and corrections are not reached by the section's update.
    connect(this, &RefStation::update, &m_id, &receiver::model::control::Edit::update);
}

} // namespace razero::model::params
