/*
 * Logs every write of `expanded` but stores and notifies only on a change: a first write of false
 * adds "expanded=false" and emits no `expandedChanged`.
 */
#include "kit/RecordingSection.h"

namespace kit {

RecordingSection::RecordingSection(QObject* parent)
    : RecordingModel(parent)
{
}

bool RecordingSection::expanded() const
{
    return expanded_;
}

void RecordingSection::setExpanded(bool expanded)
{
    record(QStringLiteral("expanded=%1").arg(expanded ? QStringLiteral("true") : QStringLiteral("false")));
    if (expanded_ == expanded)
        return;
    expanded_ = expanded;
    emit expandedChanged();
}

} // namespace kit
