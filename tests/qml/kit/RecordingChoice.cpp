/*
 * Holds a choice's state for the interface under test and logs each write of the index and each
 * selected() call, whether or not the state changes.
 */
#include "kit/RecordingChoice.h"

namespace kit {

RecordingChoice::RecordingChoice(QObject* parent)
    : RecordingModel(parent)
{
}

QString RecordingChoice::name() const
{
    return name_;
}

void RecordingChoice::setName(QString const& name)
{
    if (name_ == name)
        return;
    name_ = name;
    emit nameChanged();
}

QStringList RecordingChoice::values() const
{
    return values_;
}

void RecordingChoice::setValues(QStringList const& values)
{
    if (values_ == values)
        return;
    values_ = values;
    emit valuesChanged();
}

QVariant RecordingChoice::aliases() const
{
    return aliases_;
}

void RecordingChoice::setAliases(QVariant const& aliases)
{
    aliases_ = aliases;
    emit aliasesChanged();
}

int RecordingChoice::index() const
{
    return index_;
}

// With index 1 and accept false, writing 2 logs "index=2", but the index stays 1 and no signal is
// sent. The range isn't checked against values.
void RecordingChoice::setIndex(int index)
{
    record(QStringLiteral("index=%1").arg(index));
    if (!accept_ || index_ == index)
        return;
    index_ = index;
    emit indexChanged();
}

void RecordingChoice::selected(int index)
{
    record(QStringLiteral("selected(%1)").arg(index));
}

} // namespace kit
