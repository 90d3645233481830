#pragma once

#include "receiver/data/ILogging.h"
#include "receiver/data/ILoggingObserver.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace receiver::model {

// The raw-data logging switch of the views: the name of the file being
// recorded and its growing size. The recording itself is driven by the
// signals start, stop and cancel.
class Logging : public QObject, public receiver::data::ILoggingObserver
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool lowMemory READ lowMemory NOTIFY lowMemoryChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString fileSize READ fileSize NOTIFY fileSizeChanged)

public:
    explicit Logging(std::unique_ptr<receiver::data::ILogging> data);
    ~Logging() override;

    bool active() const { return m_active; }
    void setActive(bool active);
    bool lowMemory() const { return m_lowMemory; }
    QString const& fileName() const { return m_fileName; }
    QString const& fileSize() const { return m_fileSize; }

    void started() override;
    void stopped() override;
    void errorObtained(QString const& text) override;
    void fileSizeObtained(QString const& text) override;
    void lowMemoryObtained(bool low) override;

signals:
    void start(QUrl path);
    void stop();
    void cancel();
    void activeChanged();
    void fileNameChanged();
    void fileSizeChanged();
    void lowMemoryChanged();
    void errorOccured(QString error);

private:
    bool m_active = false;
    bool m_lowMemory = false;
    QString m_fileName;
    // The name of the file asked for; it becomes fileName once that file is open.
    QString m_requested;
    QString m_fileSize;
    std::unique_ptr<receiver::data::ILogging> const m_data;
};

} // namespace receiver::model
