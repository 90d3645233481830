#pragma once

#include "settings/IReceiver.h"
#include "settings/Value.h"
#include "settings/receiver/Razero.h"
#include "settings/receiver/RazeroModem.h"

namespace settings {

// Device view settings stored below one group: "razero", "razeroModem".
class Receiver final : public IReceiver
{
public:
    Receiver(Storage& storage, QString const& group);

    receiver::IRazero& razero() override;
    receiver::IRazeroModem& razeroModem() override;

private:
    receiver::Razero razero_;
    receiver::RazeroModem razeroModem_;
};

} // namespace settings
