/*
 * Assembles the id, the position and the corrections over one shared hub. The id is a generic Edit
 * bound to the Id command, with Helper::fnSendRsp() supplying its verdict, while Position and
 * Corrections receive nothing but the hub.
 */
#include "razero/data/params/RefStation.h"

#include "razero/data/control/Helper.h"
#include "razero/data/params/ref_station/Corrections.h"
#include "razero/data/params/ref_station/Position.h"
#include "razero/data/params/ref_station/command/Id.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Edit.h"

namespace razero::data::params {

RefStation::RefStation(receiver::Signals& hub)
    : m_id(std::make_unique<receiver::data::control::Edit<razero::protocol::command::Format, ref_station::command::Id>>(
          hub, razero::data::control::Helper::fnSendRsp()))
    , m_position(std::make_unique<ref_station::Position>(hub))
    , m_corrections(std::make_unique<ref_station::Corrections>(hub))
{
}

RefStation::~RefStation() = default;

} // namespace razero::data::params
