/*
 * Declares the holder that owns the receiver tools by value and shows callers only their
 * interfaces.
 */
#pragma once

#include "settings/Value.h"
#include "settings/receiver/razero/ITools.h"
#include "settings/receiver/tools/DistToLast.h"
#include "settings/receiver/tools/ntrip/Client.h"
#include "settings/ui/Expanded.h"

namespace settings::receiver::razero {

// Receiver tools stored below one group: "resetReceiver",
// "ntripClient", "distToLast".
class Tools final : public ITools
{
public:
    // Pass group without a trailing slash, since the constructor puts "/" before each name.
    Tools(Storage& storage, QString const& group);

    // The reference points into this object, so it must not outlive it; the same holds for the
    // other tools.
    ui::IExpanded& resetReceiver() override;
    tools::ntrip::IClient& ntripClient() override;
    tools::IDistToLast& distToLast() override;

private:
    ui::Expanded resetReceiver_;
    tools::ntrip::Client ntripClient_;
    tools::DistToLast distToLast_;
};

} // namespace settings::receiver::razero
