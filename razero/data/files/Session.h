#pragma once

#include "razero/data/files/ISession.h"
#include "razero/data/files/session/Command.h"
#include "razero/data/files/session/Response.h"

#include <QMetaObject>

#include <memory>
#include <optional>

namespace receiver {
class Signals;
}

namespace receiver::data::control {
template <typename Format, typename Cmd>
class Complex;
}

namespace razero::protocol::command {
class Format;
}

namespace razero::data::files {

// A change is written only over values read from the receiver: before
// the read is answered nothing is sent and the status line says why, since a
// write carries all four values and would overwrite the ones not read.
class Session : public ISession
{
public:
    explicit Session(receiver::Signals& hub);
    ~Session() override;

    Session(Session const&) = delete;
    Session& operator=(Session const&) = delete;

    receiver::data::control::IComplex& complex() override;
    session::IData& data() override;
    bool sendEmmMode(qint64 index) override;
    bool sendFileDuration(QString const& minutes) override;
    // A prefix holding ",", "$", "*" or a control character is refused with
    // an error on the status line; nothing changes and nothing is sent.
    bool sendFnamePrefix(QString const& prefix) override;
    bool sendFnameMode(qint64 index) override;

private:
    // Whether a change may be written; says why not on the status line.
    bool writable();
    // Applies the change to the values shown and to the values written,
    // writes them and reads the session back.
    template <typename Change>
    void send(Change change);

    receiver::Signals& m_signals;
    // The parser outlives the read that feeds it.
    session::Response m_response;
    std::unique_ptr<receiver::data::control::Complex<razero::protocol::command::Format, session::Command>> const
        m_complex;
    // The values of the last write while its read-back is out.
    std::optional<session::Response> m_written;
    QMetaObject::Connection m_disconnection;
};

} // namespace razero::data::files
