#pragma once

#include <QByteArray>

namespace receiver::protocol::parser::state {

// What a parser waits for between two raw blocks.
class IWait
{
public:
    // 0..3 are the stages a parser defines; Nothing means no frame is pending.
    using Block = int;
    static constexpr Block Nothing = 4;

    virtual ~IWait() = default;

    virtual Block block() const = 0;
    virtual void setBlock(Block value) = 0;
    virtual QByteArray name() const = 0;
    virtual void setName(QByteArray const& value) = 0;
    virtual QByteArray data() const = 0;
    virtual void setData(QByteArray const& value) = 0;
    virtual void clear() = 0;
};

} // namespace receiver::protocol::parser::state
