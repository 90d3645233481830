#include "razero/data/files/session/data/EmmMode.h"

#include <QCoreApplication>

namespace razero::data::files::session::data {

namespace {

// The texts, marked for the translation tool under this class's context.
constexpr char context[] = "razero::data::files::session::data::EmmMode";
constexpr char const* stop = QT_TRANSLATE_NOOP("razero::data::files::session::data::EmmMode", "Stop record file");
constexpr char const* erase = QT_TRANSLATE_NOOP("razero::data::files::session::data::EmmMode", "Erase oldest file");
constexpr char const* title = QT_TRANSLATE_NOOP("razero::data::files::session::data::EmmMode", "Storage overflow action");

QString translated(char const* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

EmmMode::EmmMode()
    : IMode({
        { "STOP", [] { return translated(stop); } },
        { "ERASE", [] { return translated(erase); } },
    })
{
}

QString EmmMode::name() const
{
    return translated(title);
}

} // namespace razero::data::files::session::data
