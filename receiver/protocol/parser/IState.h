/*
 * Interface between a parser and its driver: how far the parser has come and, for a pending frame,
 * the record of what it waits for.
 */
#pragma once

#include "receiver/protocol/parser/state/IWait.h"

#include <QString>

namespace receiver::protocol::parser {

// Exactly one of idle, complete, error and wait is set at any time.
class IState
{
public:
    virtual ~IState() = default;

    virtual bool idle() const = 0;
    virtual void setIdle() = 0;
    virtual bool wait() const = 0;
    virtual void setWait(state::IWait::Block block, QByteArray const& name, QByteArray const& data) = 0;
    virtual state::IWait& waitData() = 0;
    virtual bool complete() const = 0;
    virtual void setComplete() = 0;
    virtual bool error() const = 0;
    virtual void setError() = 0;
    virtual void setError(bool clearWait) = 0;
    // Needs a QString: a bare char literal would convert to bool and pick the overload above.
    virtual void setError(QString const& text) = 0;
    virtual void setError(QString const& text, bool clearWait) = 0;
};

} // namespace receiver::protocol::parser
