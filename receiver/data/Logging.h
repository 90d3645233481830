#pragma once

#include "receiver/data/ILogging.h"

#include <QByteArray>
#include <QFile>
#include <QMetaObject>
#include <QObject>

namespace receiver {
class Signals;
}

namespace receiver::data {

// Appends every raw block that arrives on the hub, unchanged, to the chosen
// file; blocks that arrive while the hub reports a download are skipped.
// The recording goes on across disconnections of the device.
class Logging : public QObject, public ILogging
{
public:
    explicit Logging(receiver::Signals& hub);
    ~Logging() override;

    void attach(ILoggingObserver* observer) override;
    void start(QUrl const& url) override;
    void stop() override;
    void cancel() override;

private:
    void write(QByteArray const& block);
    void unsubscribe();

    receiver::Signals& m_signals;
    ILoggingObserver* m_observer = nullptr;
    QFile m_file;
    bool m_download = false;
    QMetaObject::Connection m_writer;
};

} // namespace receiver::data
