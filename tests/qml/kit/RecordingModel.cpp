/*
 * Appends each call to one log and emits `callsChanged` after every append or clear, so that
 * bindings on `calls` read the list again; derived classes add their entries through `record`.
 */
#include "kit/RecordingModel.h"

namespace kit {

RecordingModel::RecordingModel(QObject* parent)
    : QObject(parent)
{
    connect(this, &RecordingModel::update, this, [this] { record(QStringLiteral("update")); });
    connect(this, &RecordingModel::idle, this, [this] { record(QStringLiteral("idle")); });
}

QStringList RecordingModel::calls() const
{
    return log_.list();
}

int RecordingModel::callCount(QString const& name) const
{
    return log_.count(name);
}

void RecordingModel::clearCalls()
{
    log_.clear();
    emit callsChanged();
}

void RecordingModel::record(QString const& call)
{
    log_.add(call);
    emit callsChanged();
}

} // namespace kit
