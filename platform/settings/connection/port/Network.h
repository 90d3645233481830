#pragma once

#include "settings/connection/port/INetwork.h"
#include "settings/connection/port/Tcp.h"

#include <QVariantMap>

namespace settings::connection::port {

// A device reached over TCP; its end point is stored below the group.
class Network final : public INetwork
{
public:
    Network(Storage& storage, QString const& group);

    // Every value of settings by its key below the group.
    static QVariantMap snapshot(INetwork const& settings);

    ITcp& tcp() override;
    ITcp const& tcp() const override;

    // "host:port".
    QString info() const override;
    void set(INetwork const& other) override;

private:
    Tcp tcp_;
};

} // namespace settings::connection::port
