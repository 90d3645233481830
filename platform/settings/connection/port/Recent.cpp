/*
 * Keeps the recent connections in storage and rewrites the whole list on a change. The add()
 * overloads turn settings into a map of values and a description for push(), which puts the new
 * entry first and gathers the old ones behind it; remove() gathers all but one. Both finish in
 * write(), which stores the list and then tells the observer. Entry objects are built once per
 * place, not per connection, so a pointer taken before a change need not mean the same connection
 * afterwards.
 */
#include "settings/connection/port/Recent.h"

#include "settings/connection/port/IRecentObserver.h"

#include <algorithm>

namespace settings::connection::port {

namespace {

// Prefixes every key of values with group.
QVariantMap below(QString const& group, QVariantMap const& values)
{
    QVariantMap result;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        result.insert(group + QLatin1Char('/') + it.key(), it.value());
    return result;
}

} // namespace

// group_ is declared before size_, so it is already filled when the size key is built from it; the
// parameter has been moved from by then.
Recent::Recent(Storage& storage, QString group)
    : storage_(storage)
    , group_(std::move(group))
    , size_(storage, group_ + QStringLiteral("/size"), 0)
{
    entries_.reserve(limit);
    for (qint64 i = 0; i < limit; ++i)
        entries_.push_back(std::make_unique<recent::Entry>(storage_, entryGroup(i)));
}

void Recent::setObserver(IRecentObserver* observer)
{
    observer_ = observer;
}

void Recent::add(IBluetooth const& settings)
{
    push(below(recent::Entry::groupBluetooth, Bluetooth::snapshot(settings)), ISource::Bluetooth,
         settings.info());
}

void Recent::add(INetwork const& network, IProxy const& proxy)
{
    QVariantMap values = below(recent::Entry::groupNetwork, Network::snapshot(network));
    values.insert(below(recent::Entry::groupProxy, Proxy::snapshot(proxy)));
    // The proxy text takes part in the comparison in push(): one host with and without an enabled
    // proxy makes two entries, while a new password replaces the old entry.
    push(std::move(values), ISource::Network, network.info() + proxy.info());
}

void Recent::add(ISerialPort const& settings)
{
    push(below(recent::Entry::groupSerialPort, SerialPort::snapshot(settings)), ISource::SerialPort,
         settings.info());
}

qint64 Recent::count() const
{
    // Holds a stored size to the entries that exist: 25 counts as 10 and -3 as 0, so an index
    // below count() has its element in entries_.
    return std::clamp<qint64>(size_.value(), 0, limit);
}

QString Recent::title(qint64 index) const
{
    recent::Entry const* const item = entry(index);
    return item ? item->title() : QString();
}

QString Recent::info(qint64 index) const
{
    recent::Entry const* const item = entry(index);
    return item ? item->info() : QString();
}

ISource::Source Recent::source(qint64 index) const
{
    recent::Entry const* const item = entry(index);
    return item ? item->source() : static_cast<ISource::Source>(-1);
}

IBluetooth const* Recent::bluetooth(qint64 index) const
{
    recent::Entry const* const item = entry(index);
    return item && item->source() == ISource::Bluetooth ? &item->bluetooth() : nullptr;
}

ISerialPort const* Recent::serialPort(qint64 index) const
{
    recent::Entry const* const item = entry(index);
    return item && item->source() == ISource::SerialPort ? &item->serialPort() : nullptr;
}

std::pair<INetwork const*, IProxy const*> Recent::network(qint64 index) const
{
    recent::Entry const* const item = entry(index);
    if (!item || item->source() != ISource::Network)
        return {nullptr, nullptr};
    return {&item->network(), &item->proxy()};
}

void Recent::remove(qint64 index)
{
    if (!entry(index))
        return;
    QList<QVariantMap> kept;
    for (qint64 i = 0; i < count(); ++i) {
        if (i != index)
            kept.append(storage_.values(entryGroup(i)));
    }
    write(kept);
}

QString Recent::entryGroup(qint64 index) const
{
    return group_ + QLatin1Char('/') + QString::number(index);
}

recent::Entry const* Recent::entry(qint64 index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return entries_[static_cast<std::size_t>(index)].get();
}

void Recent::push(QVariantMap values, ISource::Source source, QString const& info)
{
    // Everything is read before the list is rewritten: the settings added may
    // be an entry of this very list.
    values.insert(recent::Entry::keySource, static_cast<int>(source));
    QList<QVariantMap> kept{values};
    // With ten entries stored and none matching, the new one and places 0 to 8 are kept and place
    // 9 drops out; if place 3 matches, it is skipped and the other nine stay.
    for (qint64 i = 0; i < count() && kept.size() < limit; ++i) {
        recent::Entry const& item = *entries_[static_cast<std::size_t>(i)];
        if (item.source() != source || item.info() != info)
            kept.append(storage_.values(entryGroup(i)));
    }
    write(kept);
}

void Recent::write(QList<QVariantMap> const& entries)
{
    // Clearing the group first keeps a shorter list from leaving values in places past its end;
    // the size is set again once the entries are in.
    storage_.remove(group_);
    for (qsizetype i = 0; i < entries.size(); ++i)
        storage_.setValues(entryGroup(i), entries[i]);
    size_.setValue(static_cast<int>(entries.size()));
    if (observer_)
        observer_->saveOccured();
}

} // namespace settings::connection::port
