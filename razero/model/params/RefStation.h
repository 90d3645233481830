/*
 * Collects the id, position and correction output of a reference station in one expandable
 * section. The parts are owned here and handed to the views as constant pointers; the section
 * itself only relays a signal to the id.
 */
#pragma once

#include "razero/data/params/IRefStation.h"
#include "razero/model/params/ref_station/Corrections.h"
#include "razero/model/params/ref_station/Position.h"
#include "receiver/model/control/Edit.h"
#include "receiver/model/control/ExpandedObject.h"
#include "settings/receiver/razero/params/IRefStation.h"

namespace razero::model::params {

// The reference station section: its id, its position and the one-step
// correction output.
class RefStation : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(receiver::model::control::Edit* id READ id CONSTANT)
    Q_PROPERTY(razero::model::params::ref_station::Position* position READ position CONSTANT)
    Q_PROPERTY(razero::model::params::ref_station::Corrections* corrections READ corrections CONSTANT)

public:
    // The stored settings serve two purposes: they go to the expandable base, and their position
    // entry is combined with the position from the data.
    RefStation(settings::receiver::razero::params::IRefStation& stored, razero::data::params::IRefStation& data);

    receiver::model::control::Edit* id() { return &m_id; }
    ref_station::Position* position() { return &m_position; }
    ref_station::Corrections* corrections() { return &m_corrections; }

signals:
    void update();
    void idle();

private:
    receiver::model::control::Edit m_id;
    ref_station::Position m_position;
    ref_station::Corrections m_corrections;
};

} // namespace razero::model::params
