#pragma once

#include "kit/RecordingModel.h"

#include <QString>
#include <QUrl>

namespace kit {

// Stand-in for the raw-data logging model: `active`, `fileName` and
// `fileSize` are set by the test; the views' requests `start(path)`,
// `stop()` and `cancel()` are recorded ("start(file:///a.txt)", "stop",
// "cancel") and change nothing.
class RecordingLogging : public RecordingModel
{
    Q_OBJECT
    Q_PROPERTY(bool active MEMBER active_ NOTIFY activeChanged)
    Q_PROPERTY(bool lowMemory MEMBER lowMemory_ NOTIFY lowMemoryChanged)
    Q_PROPERTY(QString fileName MEMBER fileName_ NOTIFY fileNameChanged)
    Q_PROPERTY(QString fileSize MEMBER fileSize_ NOTIFY fileSizeChanged)

public:
    explicit RecordingLogging(QObject* parent = nullptr);

    // Not logging, no file, nothing recorded.
    Q_INVOKABLE void reset();

signals:
    void start(QUrl path);
    void stop();
    void cancel();
    void activeChanged();
    void lowMemoryChanged();
    void fileNameChanged();
    void fileSizeChanged();
    // Emitted by tests: a failure the views show on the status line.
    void errorOccured(QString const& text);

private:
    bool active_ = false;
    bool lowMemory_ = false;
    QString fileName_;
    QString fileSize_;
};

} // namespace kit
