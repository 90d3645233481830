#include "razero/data/files/session/data/EmmMode.h"

#include <QCoreApplication>

namespace razero::data::files::session::data {

namespace {
constexpr char context[] = "razero::data::files::session::data::EmmMode";
}

EmmMode::EmmMode()
    : IMode({
        { "STOP", [] { return QCoreApplication::translate(context, "Stop record file"); } },
        { "ERASE", [] { return QCoreApplication::translate(context, "Erase oldest file"); } },
    })
{
}

QString EmmMode::name() const
{
    return QCoreApplication::translate(context, "Storage overflow action");
}

} // namespace razero::data::files::session::data
