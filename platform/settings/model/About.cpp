#include "settings/model/About.h"

namespace settings::model {

About::About(IAbout& about, connection::IReceiverProtocol& protocols)
    : about_(about)
    , protocols_(protocols)
{
}

QString About::version() const
{
    return about_.version();
}

QString About::date() const
{
    return about_.date();
}

about::Protocols* About::protocols()
{
    return &protocols_;
}

} // namespace settings::model
