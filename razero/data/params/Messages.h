#pragma once

#include "razero/data/params/IMessages.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params {

namespace messages {
class Data;
}

// Switches messages on at a port: one command per message, back to back; no
// answer is awaited. Port, names and period go into the command as they are
// passed, but a value holding a comma, a line break or a control character
// refuses the whole call with an error on the status line.
class Messages : public IMessages
{
public:
    explicit Messages(receiver::Signals& hub);
    ~Messages() override;

    Messages(Messages const&) = delete;
    Messages& operator=(Messages const&) = delete;

    void send(QString const& port, QList<QString> const& names, QString const& period) override;
    messages::IData const& data() const override;

private:
    receiver::Signals& m_signals;
    std::unique_ptr<messages::Data> const m_data;
};

} // namespace razero::data::params
