#include "receiver/protocol/Collector.h"

namespace receiver::protocol {

void Collector::parsedData(QByteArray const& value, QByteArray const& prefix)
{
    m_items.append({value, prefix});
}

QList<Collector::Item> Collector::take()
{
    // clear() keeps the room of a shared list: the next results do not grow
    // it again one by one.
    QList<Item> const taken = m_items;
    m_items.clear();
    return taken;
}

bool Collector::isEmpty() const
{
    return m_items.isEmpty();
}

} // namespace receiver::protocol
