#pragma once

#include "razero/data/files/ISession.h"
#include "razero/data/files/session/Response.h"

#include <memory>

namespace receiver {
class Signals;
}

namespace razero::data::files {

class Session : public ISession
{
public:
    explicit Session(receiver::Signals& hub);
    ~Session() override;

    Session(Session const&) = delete;
    Session& operator=(Session const&) = delete;

    receiver::data::control::IComplex& complex() override;
    session::IData& data() override;
    void sendEmmMode(qint64 index) override;
    void sendFileDuration(QString const& minutes) override;
    // A prefix holding ",", "$", "*" or a control character is refused with
    // an error on the status line; nothing changes and nothing is sent.
    void sendFnamePrefix(QString const& prefix) override;
    void sendFnameMode(qint64 index) override;

private:
    void send();

    receiver::Signals& m_signals;
    // The parser outlives the read that feeds it.
    session::Response m_response;
    std::unique_ptr<receiver::data::control::IComplex> const m_complex;
};

} // namespace razero::data::files
