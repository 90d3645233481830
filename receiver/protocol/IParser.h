#pragma once

#include "receiver/protocol/parser/IResult.h"
#include "receiver/protocol/parser/IState.h"

#include <QByteArray>

namespace receiver::protocol {

// An incremental parser: process() hands back at most one finished result per
// call and keeps its position in the block; finished() tells that the block
// holds nothing more for it.
class IParser
{
public:
    virtual ~IParser() = default;

    virtual void process(QByteArray const& block) = 0;
    virtual bool finished() const = 0;
    virtual parser::IState& state() = 0;
    virtual parser::IResult& result() = 0;
};

} // namespace receiver::protocol
