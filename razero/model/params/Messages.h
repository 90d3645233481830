#pragma once

#include "razero/data/params/IMessages.h"
#include "razero/model/control/EnumParam.h"
#include "razero/model/params/messages/Names.h"
#include "receiver/model/control/ExpandedObject.h"
#include "settings/receiver/razero/params/IMessages.h"

namespace razero::model::params {

// The message set editor: a port, a period and the chosen messages; send
// switches them on at that port. The receiver's verdict is not awaited: the
// port table shows the outcome.
class Messages : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::control::EnumParam* port READ port CONSTANT)
    Q_PROPERTY(razero::model::control::EnumParam* period READ period CONSTANT)
    Q_PROPERTY(razero::model::params::messages::Names* names READ names CONSTANT)

public:
    Messages(settings::receiver::razero::params::IMessages& stored, razero::data::params::IMessages& data);

    control::EnumParam* port() { return &m_port; }
    control::EnumParam* period() { return &m_period; }
    messages::Names* names() { return &m_names; }

signals:
    void update();
    void idle();
    void send();

private:
    control::EnumParam m_port;
    control::EnumParam m_period;
    messages::Names m_names;
};

} // namespace razero::model::params
