#pragma once

#include "settings/Value.h"
#include "settings/connection/port/ITcp.h"

#include <QVariantMap>

namespace settings::connection::port {

// A TCP end point stored below one group: "host", "port", "login",
// "password".
class Tcp final : public ITcp
{
public:
    Tcp(Storage& storage, QString const& group);

    // Every value of tcp by its key below the group.
    static QVariantMap snapshot(ITcp const& tcp);

    ISettingValue<QString>& host() override;
    ISettingValue<QString> const& host() const override;
    ISettingValue<QString>& port() override;
    ISettingValue<QString> const& port() const override;
    ISettingValue<QString>& login() override;
    ISettingValue<QString> const& login() const override;
    ISettingValue<QString>& password() override;
    ISettingValue<QString> const& password() const override;

    // Copies every value of other.
    void set(ITcp const& other);

private:
    Value<QString> host_;
    Value<QString> port_;
    Value<QString> login_;
    Value<QString> password_;
};

} // namespace settings::connection::port
