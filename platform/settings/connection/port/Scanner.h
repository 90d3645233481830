#pragma once

#include "settings/connection/port/IScanner.h"
#include "settings/connection/port/scanner/Bluetooth.h"

namespace settings::connection::port {

// Scanner options stored below one group.
class Scanner final : public IScanner
{
public:
    Scanner(Storage& storage, QString const& group);

    scanner::IBluetooth& bluetooth() override;

private:
    scanner::Bluetooth bluetooth_;
};

} // namespace settings::connection::port
