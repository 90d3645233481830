/*
 * Logs each write of `value` first, then stores and notifies only if writes are accepted and the
 * text differs.
 */
#include "kit/RecordingText.h"

namespace kit {

RecordingText::RecordingText(QObject* parent)
    : RecordingModel(parent)
{
}

QString RecordingText::name() const
{
    return name_;
}

void RecordingText::setName(QString const& name)
{
    if (name_ == name)
        return;
    name_ = name;
    emit nameChanged();
}

QString RecordingText::value() const
{
    return value_;
}

void RecordingText::setValue(QString const& value)
{
    // An empty text is logged too, as "value=".
    record(QStringLiteral("value=") + value);
    if (!accept_ || value_ == value)
        return;
    value_ = value;
    emit valueChanged();
}

} // namespace kit
