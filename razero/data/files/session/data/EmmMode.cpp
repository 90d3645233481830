/*
 * Pairs two keys with functions returning their texts, so tr() runs when a function is called, not
 * while the list is built.
 */
#include "razero/data/files/session/data/EmmMode.h"

namespace razero::data::files::session::data {

EmmMode::EmmMode()
    : IMode({
        { "STOP", [] { return tr("Stop record file"); } },
        { "ERASE", [] { return tr("Erase oldest file"); } },
    })
{
}

QString EmmMode::name() const
{
    return tr("Storage overflow action");
}

} // namespace razero::data::files::session::data
