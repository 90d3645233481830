#pragma once

#include "settings/Value.h"
#include "settings/connection/port/IRecent.h"
#include "settings/connection/port/recent/Entry.h"

#include <QList>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace settings::connection::port {

// The recent connections stored below one group: "size" and one group per
// place, "0" the newest. A connection added again (the same kind and the
// same description) moves to the front with its new values; the list keeps
// the newest `limit` entries.
class Recent final : public IRecent
{
public:
    static constexpr qint64 limit = 10;

    Recent(Storage& storage, QString group);

    void setObserver(IRecentObserver* observer) override;

    void add(IBluetooth const& settings) override;
    void add(INetwork const& network, IProxy const& proxy) override;
    void add(ISerialPort const& settings) override;

    qint64 count() const override;
    QString title(qint64 index) const override;
    QString info(qint64 index) const override;
    ISource::Source source(qint64 index) const override;

    IBluetooth const* bluetooth(qint64 index) const override;
    ISerialPort const* serialPort(qint64 index) const override;
    std::pair<INetwork const*, IProxy const*> network(qint64 index) const override;

    void remove(qint64 index) override;

private:
    QString entryGroup(qint64 index) const;
    recent::Entry const* entry(qint64 index) const;
    void push(QVariantMap values, ISource::Source source, QString const& info);
    void write(QList<QVariantMap> const& entries);

    Storage& storage_;
    QString const group_;
    Value<int> size_;
    std::vector<std::unique_ptr<recent::Entry>> entries_;
    IRecentObserver* observer_ = nullptr;
};

} // namespace settings::connection::port
