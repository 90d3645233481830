#pragma once

#include "razero/data/params/messages/Message.h"

#include <QList>
#include <QString>

namespace razero::data::params::messages {

// The fixed catalogue of the message set: ports, messages and periods.
class IData
{
public:
    virtual ~IData() = default;

    virtual QList<QString> ports() const = 0;
    virtual QList<Message> messages() const = 0;
    virtual QList<QString> periods() const = 0;
};

} // namespace razero::data::params::messages
