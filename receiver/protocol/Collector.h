#pragma once

#include "receiver/protocol/ICoreObserver.h"

#include <QByteArray>
#include <QList>
#include <QPair>

namespace receiver::protocol {

// Keeps the results a parse driver reports, in order, until they are taken.
// A parse driver fills it; the caller takes the list when it delivers them.
class Collector : public ICoreObserver
{
public:
    using Item = QPair<QByteArray, QByteArray>; // (value, prefix)

    void parsedData(QByteArray const& value, QByteArray const& prefix) override;

    // The results reported since the last take, in order; the collector is
    // then empty.
    QList<Item> take();
    bool isEmpty() const;
    qsizetype size() const { return m_items.size(); }

private:
    QList<Item> m_items;
};

} // namespace receiver::protocol
