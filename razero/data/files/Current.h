#pragma once

#include "razero/data/files/ICurrent.h"
#include "razero/data/files/current/Response.h"

#include <QByteArray>

#include <memory>

namespace receiver {
class Signals;
}

namespace razero::data::files {

class Current : public ICurrent
{
public:
    explicit Current(receiver::Signals& hub);
    ~Current() override;

    Current(Current const&) = delete;
    Current& operator=(Current const&) = delete;

    receiver::data::control::IComplexStatus& complex() override;
    current::IData& data() override;
    void closeFile() const override;
    // A period holding a line break or a control character is refused with
    // an error on the status line; nothing is sent.
    void startDefaultMessages(QString const& period) const override;
    void stopDefaultMessages() const override;

private:
    receiver::Signals& m_signals;
    // The parser outlives the poller that feeds it.
    current::Response m_response;
    std::unique_ptr<receiver::data::control::IComplexStatus> const m_complex;
    QByteArray const m_close;
    QByteArray const m_stop;
};

} // namespace razero::data::files
