/*
 * Hands the group's "/current" and "/sorting" subgroups to two member objects and returns those
 * through their interfaces.
 */
#include "settings/receiver/razero/File.h"

namespace settings::receiver::razero {

File::File(Storage& storage, QString const& group)
    : current_(storage, group + QStringLiteral("/current"))
    , sorting_(storage, group + QStringLiteral("/sorting"))
{
}

file::ICurrent& File::current()
{
    return current_;
}

ISorting& File::sorting()
{
    return sorting_;
}

} // namespace settings::receiver::razero
