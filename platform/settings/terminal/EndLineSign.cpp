/*
 * Stores the chosen line end by name, with the user's own text under a separate key.
 */
#include "settings/terminal/EndLineSign.h"

namespace settings::terminal {

EndLineSign::EndLineSign(Storage& storage, QString const& group)
    : sign_(storage, group + QStringLiteral("/sign"), QStringLiteral("CR+LF"))
    , customSign_(storage, group + QStringLiteral("/customSign"))
{
}

ISettingValue<QString>& EndLineSign::sign()
{
    return sign_;
}

// The default of sign_ must match one of these names exactly. They are fixed, untranslated texts,
// so a stored choice does not depend on the language.
QStringList EndLineSign::signs() const
{
    return {QStringLiteral("None"), QStringLiteral("CR"), QStringLiteral("LF"), QStringLiteral("CR+LF"),
            QStringLiteral("Custom")};
}

ISettingValue<QString>& EndLineSign::customSign()
{
    return customSign_;
}

} // namespace settings::terminal
