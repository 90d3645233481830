#pragma once

#include "settings/Value.h"
#include "settings/terminal/IEndLineSign.h"

namespace settings::terminal {

// The line end stored below one group: "sign" ("CR+LF" at first) and
// "customSign" (empty at first). The names offered: "None", "CR", "LF",
// "CR+LF", "Custom".
class EndLineSign final : public IEndLineSign
{
public:
    EndLineSign(Storage& storage, QString const& group);

    ISettingValue<QString>& sign() override;
    QStringList signs() const override;
    ISettingValue<QString>& customSign() override;

private:
    Value<QString> sign_;
    Value<QString> customSign_;
};

} // namespace settings::terminal
