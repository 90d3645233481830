#pragma once

#include "receiver/protocol/ICore.h"
#include "receiver/protocol/ICoreObserver.h"
#include "receiver/protocol/IParser.h"

#include <memory>

namespace receiver::protocol {

// Drives one incremental parser over raw blocks and reports every finished
// result to its observer, in the order of the stream.
class Core : public ICore
{
public:
    Core(std::unique_ptr<IParser> parser, ICoreObserver& observer);

    void parse(QByteArray const& block) override;
    // What the parser waits for after the last block.
    parser::IState& state() const { return m_parser->state(); }

private:
    std::unique_ptr<IParser> const m_parser;
    ICoreObserver& m_observer;
};

} // namespace receiver::protocol
