/*
 * Keeps a window's position and size as four integer settings below one group of the shared
 * storage.
 */
#include "settings/AppWnd.h"

namespace settings {

// The group is joined to each name, so "appWnd" gives the key "appWnd/width"; a changed suffix
// would miss values stored earlier.
AppWnd::AppWnd(Storage& storage, QString const& group)
    : x_(storage, group + QStringLiteral("/x"), -1)
    , y_(storage, group + QStringLiteral("/y"), -1)
    , width_(storage, group + QStringLiteral("/width"), 1024)
    , height_(storage, group + QStringLiteral("/height"), 768)
{
}

ISettingValue<int>& AppWnd::x()
{
    return x_;
}

ISettingValue<int>& AppWnd::y()
{
    return y_;
}

ISettingValue<int>& AppWnd::width()
{
    return width_;
}

ISettingValue<int>& AppWnd::height()
{
    return height_;
}

void AppWnd::reset()
{
    x_.reset();
    y_.reset();
    width_.reset();
    height_.reset();
}

} // namespace settings
