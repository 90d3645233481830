#pragma once

#include "receiver/protocol/parser/IState.h"
#include "receiver/protocol/parser/state/Wait.h"

namespace receiver::protocol::parser {

// The state word of a parser: every setter sets its own flag and clears the
// other three. A new state is idle and waits for nothing.
class State : public IState
{
public:
    bool idle() const override;
    void setIdle() override;
    bool wait() const override;
    void setWait(state::IWait::Block block, QByteArray const& name, QByteArray const& data) override;
    state::Wait& waitData() override;
    bool complete() const override;
    void setComplete() override;
    bool error() const override;
    void setError() override;
    void setError(bool clearWait) override;
    void setError(QString const& text) override;
    void setError(QString const& text, bool clearWait) override;

private:
    enum class Flag { Idle, Complete, Error, Wait };

    Flag m_flag = Flag::Idle;
    state::Wait m_wait;
};

} // namespace receiver::protocol::parser
