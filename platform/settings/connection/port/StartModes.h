#pragma once

#include "settings/Storage.h"
#include "settings/connection/port/IStartModes.h"

#include <QString>

namespace settings::connection::port {

// One kind of port settings in its three roles, stored below the groups
// "new", "last" and "confirmed" of one group.
template <typename Settings, typename Interface>
class StartModes final : public IStartModes<Interface>
{
public:
    StartModes(Storage& storage, QString const& group)
        : new_(storage, group + QStringLiteral("/new"))
        , last_(storage, group + QStringLiteral("/last"))
        , confirmed_(storage, group + QStringLiteral("/confirmed"))
    {
    }

    Interface& newConnection() override { return new_; }
    Interface& lastConnection() override { return last_; }
    Interface& confirmedConnection() override { return confirmed_; }

private:
    Settings new_;
    Settings last_;
    Settings confirmed_;
};

} // namespace settings::connection::port
