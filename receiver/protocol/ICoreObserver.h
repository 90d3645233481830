/*
 * Interface that receives a parsed result as its value and its prefix.
 */
#pragma once

#include <QByteArray>

namespace receiver::protocol {

class ICoreObserver
{
public:
    virtual ~ICoreObserver() = default;

    virtual void parsedData(QByteArray const& value, QByteArray const& prefix) = 0;
};

} // namespace receiver::protocol
