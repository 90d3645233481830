#pragma once

#include "razero/data/params/messages/IData.h"

namespace razero::data::params::messages {

// The receiver's ports, the messages it can put out on them, grouped, and the
// periods; filled once and never changed.
class Data : public IData
{
public:
    Data();

    QList<QString> ports() const override { return m_ports; }
    QList<Message> messages() const override { return m_messages; }
    QList<QString> periods() const override { return m_periods; }

private:
    QList<QString> m_ports;
    QList<QString> m_periods;
    QList<Message> m_messages;
};

} // namespace razero::data::params::messages
