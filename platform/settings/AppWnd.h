#pragma once

#include "settings/IAppWnd.h"
#include "settings/Value.h"

namespace settings {

// The window geometry stored below one group: "x", "y" (-1 at first: no
// position), "width" and "height" (1024 by 768 at first).
class AppWnd final : public IAppWnd
{
public:
    AppWnd(Storage& storage, QString const& group);

    ISettingValue<int>& x() override;
    ISettingValue<int>& y() override;
    ISettingValue<int>& width() override;
    ISettingValue<int>& height() override;
    void reset() override;

private:
    Value<int> x_;
    Value<int> y_;
    Value<int> width_;
    Value<int> height_;
};

} // namespace settings
