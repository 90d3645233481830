#include "receiver/protocol/Collector.h"

#include <utility>

namespace receiver::protocol {

void Collector::parsedData(QByteArray const& value, QByteArray const& prefix)
{
    m_items.append({value, prefix});
}

QList<Collector::Item> Collector::take()
{
    return std::exchange(m_items, {});
}

} // namespace receiver::protocol
