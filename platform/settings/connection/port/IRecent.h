#pragma once

#include "settings/connection/ISource.h"

#include <QString>
#include <QtGlobal>

#include <utility>

namespace settings::connection::port {

class IBluetooth;
class INetwork;
class IProxy;
class IRecentObserver;
class ISerialPort;

// The connections opened lately, the newest first. Titles and descriptions
// never hold a login or a password. An index outside the list gives an empty
// text, no settings (null) and a kind of -1; remove ignores it.
class IRecent
{
public:
    virtual ~IRecent() = default;

    // The observer is not owned; nullptr detaches it.
    virtual void setObserver(IRecentObserver* observer) = 0;

    virtual void add(IBluetooth const& settings) = 0;
    virtual void add(INetwork const& network, IProxy const& proxy) = 0;
    virtual void add(ISerialPort const& settings) = 0;

    virtual qint64 count() const = 0;
    virtual QString title(qint64 index) const = 0;
    virtual QString info(qint64 index) const = 0;
    virtual ISource::Source source(qint64 index) const = 0;

    virtual IBluetooth const* bluetooth(qint64 index) const = 0;
    virtual ISerialPort const* serialPort(qint64 index) const = 0;
    // The network and the proxy settings of a network entry; both null for
    // an entry of another kind.
    virtual std::pair<INetwork const*, IProxy const*> network(qint64 index) const = 0;

    virtual void remove(qint64 index) = 0;
};

} // namespace settings::connection::port
