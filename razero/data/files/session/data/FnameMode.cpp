/*
 * Offers "INDEX" and "TIME", each text wrapped in a function so that the list itself holds no
 * fixed translation.
 */
#include "razero/data/files/session/data/FnameMode.h"

namespace razero::data::files::session::data {

FnameMode::FnameMode()
    : IMode({
        { "INDEX", [] { return tr("Ordinal number"); } },
        { "TIME", [] { return tr("Time"); } },
    })
{
}

QString FnameMode::name() const
{
    return tr("File name suffix");
}

} // namespace razero::data::files::session::data
