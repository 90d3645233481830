#pragma once

#include "settings/Value.h"
#include "settings/connection/port/IProxy.h"
#include "settings/connection/port/Tcp.h"

#include <QVariantMap>

namespace settings::connection::port {

// An HTTP proxy stored below one group: "enabled" and the end point.
class Proxy final : public IProxy
{
public:
    Proxy(Storage& storage, QString const& group);

    // Every value of settings by its key below the group.
    static QVariantMap snapshot(IProxy const& settings);

    ISettingValue<bool>& enabled() override;
    ISettingValue<bool> const& enabled() const override;
    ITcp& tcp() override;
    ITcp const& tcp() const override;

    // ", proxy host:port" while enabled, empty otherwise.
    QString info() const override;
    void set(IProxy const& other) override;

private:
    Value<bool> enabled_;
    Tcp tcp_;
};

} // namespace settings::connection::port
