/*
 * Offers the MSM mask to the views inside an expandable section, whose two signals are the handle
 * for starting and ending the work of the mask object.
 */
#pragma once

#include "razero/data/params/ISatellites.h"
#include "razero/model/params/satellites/Rtm.h"
#include "receiver/model/control/ExpandedObject.h"

namespace razero::model::params {

// The satellite systems section: the receiver's RTCM MSM mask.
class Satellites : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::params::satellites::Rtm* rtm READ rtm CONSTANT)

public:
    Satellites(settings::ui::IExpanded& expanded, razero::data::params::ISatellites& data);

    satellites::Rtm* rtm() { return &m_rtm; }

signals:
    void update();
    void idle();

private:
    // A member, so rtm() stays the same pointer throughout.
    satellites::Rtm m_rtm;
};

} // namespace razero::model::params
