/*
 * Offers two choices in a collapsible section and leaves the storing to the data object. The
 * constructor connects both ways.
 */
#pragma once

#include "razeroModem/model/control/Enum.h"
#include "receiver/model/control/ExpandedObject.h"

namespace razero_modem::data {
class IRoute;
}

namespace razero_modem::model {

// The routing section.
class Route : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(razero_modem::model::control::Enum* rx READ rx CONSTANT)
    Q_PROPERTY(razero_modem::model::control::Enum* tx READ tx CONSTANT)

public:
    // data is captured by reference for later writes, so it must outlive the section.
    Route(settings::ISettingValue<bool>& expanded, data::IRoute& data);

    control::Enum* rx() { return &m_rx; }
    control::Enum* tx() { return &m_tx; }

signals:
    void update();
    void idle();

private:
    control::Enum m_rx;
    control::Enum m_tx;
};

} // namespace razero_modem::model
