/*
 * Logs each write of `value` before deciding whether to take it, so refused and repeated writes
 * show up in `calls` as well; writes of `name` are not logged.
 */
#include "kit/RecordingSwitch.h"

namespace kit {

RecordingSwitch::RecordingSwitch(QObject* parent)
    : RecordingModel(parent)
{
}

QString RecordingSwitch::name() const
{
    return name_;
}

void RecordingSwitch::setName(QString const& name)
{
    if (name_ == name)
        return;
    name_ = name;
    emit nameChanged();
}

bool RecordingSwitch::value() const
{
    return value_;
}

void RecordingSwitch::setValue(bool value)
{
    record(QStringLiteral("value=%1").arg(value ? QStringLiteral("true") : QStringLiteral("false")));
    if (!accept_ || value_ == value)
        return;
    value_ = value;
    emit valueChanged();
}

} // namespace kit
