#pragma once

#include "razero/data/params/messages/IData.h"

#include <QList>
#include <QString>

namespace razero::data::params {

// The message set: the catalogue and the switch of messages at a port.
class IMessages
{
public:
    virtual ~IMessages() = default;

    virtual void send(QString const& port, QList<QString> const& names, QString const& period) = 0;
    virtual messages::IData const& data() const = 0;
};

} // namespace razero::data::params
