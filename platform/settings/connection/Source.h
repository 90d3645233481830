#pragma once

#include "settings/Value.h"
#include "settings/connection/ISource.h"

namespace settings::connection {

// The three connection kinds stored below one group: "new", "last",
// "confirmed"; each starts as a serial port.
class Source final : public ISource
{
public:
    Source(Storage& storage, QString const& group);

    ISettingValue<ISource::Source>& newConnection() override;
    ISettingValue<ISource::Source>& lastConnection() override;
    ISettingValue<ISource::Source>& confirmedConnection() override;
    bool hasLastConnection() const override;

private:
    Value<ISource::Source> new_;
    Value<ISource::Source> last_;
    Value<ISource::Source> confirmed_;
};

} // namespace settings::connection
