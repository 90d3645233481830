/*
 * Implements IRazero by holding one concrete settings object per part and returning it through its
 * interface.
 */
#pragma once

#include "settings/Value.h"
#include "settings/receiver/IRazero.h"
#include "settings/receiver/razero/File.h"
#include "settings/receiver/razero/Meas.h"
#include "settings/receiver/razero/Params.h"
#include "settings/receiver/razero/Tools.h"

namespace settings::receiver {

// Receiver view settings stored below one group: "file", "tools", "params",
// "meas".
class Razero final : public IRazero
{
public:
    // The group comes without a trailing slash, as the constructor adds one before each part's
    // name.
    Razero(Storage& storage, QString const& group);

    razero::IFile& file() override;
    razero::ITools& tools() override;
    razero::IParams& params() override;
    razero::IMeas& meas() override;

private:
    // Held by value, so references from the getters last as long as this object.
    razero::File file_;
    razero::Tools tools_;
    razero::Params params_;
    razero::Meas meas_;
};

} // namespace settings::receiver
