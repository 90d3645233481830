#include "razero/data/files/session/data/FnameMode.h"

#include <QCoreApplication>

namespace razero::data::files::session::data {

namespace {

// The texts, marked for the translation tool under this class's context.
constexpr char context[] = "razero::data::files::session::data::FnameMode";
constexpr char const* byIndex = QT_TRANSLATE_NOOP("razero::data::files::session::data::FnameMode", "Ordinal number");
constexpr char const* byTime = QT_TRANSLATE_NOOP("razero::data::files::session::data::FnameMode", "Time");
constexpr char const* title = QT_TRANSLATE_NOOP("razero::data::files::session::data::FnameMode", "File name suffix");

QString translated(char const* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

FnameMode::FnameMode()
    : IMode({
        { "INDEX", [] { return translated(byIndex); } },
        { "TIME", [] { return translated(byTime); } },
    })
{
}

QString FnameMode::name() const
{
    return translated(title);
}

} // namespace razero::data::files::session::data
