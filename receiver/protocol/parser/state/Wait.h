#pragma once

#include "receiver/protocol/parser/state/IWait.h"

namespace receiver::protocol::parser::state {

// The wait record of a parser: the stage it waits in, the kind that waits and
// the text kept until more bytes arrive. A new record waits for nothing.
class Wait : public IWait
{
public:
    Block block() const override;
    void setBlock(Block value) override;
    QByteArray name() const override;
    void setName(QByteArray const& value) override;
    QByteArray data() const override;
    void setData(QByteArray const& value) override;
    void clear() override;

    // The kind and the kept text read in place, and more text kept, without
    // copying what is kept: a frame that arrives in many blocks is appended.
    QByteArrayView nameView() const;
    QByteArrayView dataView() const;
    void appendData(QByteArrayView more);

private:
    Block m_block = Nothing;
    QByteArray m_name;
    QByteArray m_data;
};

} // namespace receiver::protocol::parser::state
