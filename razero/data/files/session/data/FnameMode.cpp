#include "razero/data/files/session/data/FnameMode.h"

#include <QCoreApplication>

namespace razero::data::files::session::data {

namespace {
constexpr char context[] = "razero::data::files::session::data::FnameMode";
}

FnameMode::FnameMode()
    : IMode({
        { "INDEX", [] { return QCoreApplication::translate(context, "Ordinal number"); } },
        { "TIME", [] { return QCoreApplication::translate(context, "Time"); } },
    })
{
}

QString FnameMode::name() const
{
    return QCoreApplication::translate(context, "File name suffix");
}

} // namespace razero::data::files::session::data
