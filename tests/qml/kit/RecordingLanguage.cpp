/*
 * Offers two fixed language rows and tracks which is in use, logging each selection attempt, even
 * one that is out of range or already current.
 */
#include "kit/RecordingLanguage.h"

namespace kit {

RecordingLanguage::RecordingLanguage(QObject* parent)
    : RecordingList(parent)
{
    setRoles({QStringLiteral("name")});
    setRows({QVariantMap {{QStringLiteral("name"), QStringLiteral("English")}},
             QVariantMap {{QStringLiteral("name"), QStringLiteral("Русский")}}});
}

bool RecordingLanguage::languageSelected(int index) const
{
    return index == current_;
}

void RecordingLanguage::selectLanguage(int index)
{
    record(QStringLiteral("selectLanguage(%1)").arg(index));
    if (index < 0 || index >= count() || index == current_)
        return;
    current_ = index;
    emit currentChanged();
}

// Clears the log last, so entries made by handlers of currentChanged go too.
void RecordingLanguage::restore()
{
    if (current_ != 0) {
        current_ = 0;
        emit currentChanged();
    }
    clearCalls();
}

} // namespace kit
