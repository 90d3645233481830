#pragma once

#include "razero/data/IInfo.h"
#include "razero/model/info/Ids.h"
#include "razero/model/info/Options.h"
#include "razero/model/info/Version.h"
#include "receiver/model/control/Static.h"

#include <QObject>

namespace razero::model {

// Who the connected receiver is: the port it is reached through, its
// identifiers, versions and options. `update` asks for all four once; `idle`
// only empties the port.
class Info : public QObject
{
    Q_OBJECT
    Q_PROPERTY(receiver::model::control::Static* port READ port CONSTANT)
    Q_PROPERTY(razero::model::info::Ids* ids READ ids CONSTANT)
    Q_PROPERTY(razero::model::info::Version* version READ version CONSTANT)
    Q_PROPERTY(razero::model::info::Options* options READ options CONSTANT)

public:
    explicit Info(data::IInfo& data);

    receiver::model::control::Static* port() { return &m_port; }
    info::Ids* ids() { return &m_ids; }
    info::Version* version() { return &m_version; }
    info::Options* options() { return &m_options; }

signals:
    void update();
    void idle();

private:
    receiver::model::control::Static m_port;
    info::Ids m_ids;
    info::Version m_version;
    info::Options m_options;
};

} // namespace razero::model
