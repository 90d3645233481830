/*
 * Interface for feeding raw blocks to a protocol parser, one block per call.
 */
#pragma once

#include <QByteArray>

namespace receiver::protocol {

class ICore
{
public:
    virtual ~ICore() = default;

    virtual void parse(QByteArray const& block) = 0;
};

} // namespace receiver::protocol
