/*
 * Turns the view's three requests into log entries by connecting the object's own signals to
 * `record`; the state properties are left to the test and to `reset`.
 */
#include "kit/RecordingLogging.h"

namespace kit {

RecordingLogging::RecordingLogging(QObject* parent)
    : RecordingModel(parent)
{
    connect(this, &RecordingLogging::start, this,
            [this](QUrl const& path) { record(QStringLiteral("start(%1)").arg(path.toString())); });
    connect(this, &RecordingLogging::stop, this, [this] { record(QStringLiteral("stop")); });
    connect(this, &RecordingLogging::cancel, this, [this] { record(QStringLiteral("cancel")); });
}

void RecordingLogging::reset()
{
    active_ = false;
    lowMemory_ = false;
    fileName_.clear();
    fileSize_.clear();
    emit activeChanged();
    emit lowMemoryChanged();
    emit fileNameChanged();
    emit fileSizeChanged();
    // Last, so that entries made by handlers of the signals above are dropped too.
    clearCalls();
}

} // namespace kit
