/*
 * Records the hub's raw blocks into one file from start() until stop(), cancel() or a failed
 * write. The hub is connected to write() only after the file has opened, and is disconnected again
 * before the file is closed, so write() finds an open file. The observer is optional: without one
 * the recording runs the same, unreported.
 */
#include "receiver/data/Logging.h"

#include "receiver/Signals.h"
#include "receiver/data/ILoggingObserver.h"

#include <QDebug>
#include <QLocale>
#include <QObject>

namespace receiver::data {

namespace {

// The size in the default locale with two decimals, in units of 1024 named
// KB, MB, GB, …; below 1 KB in bytes.
QString sizeText(qint64 bytes)
{
    QLocale const locale;
    if (bytes < 1024)
        return locale.formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
    static char const* const units[] = { "KB", "MB", "GB", "TB", "PB", "EB" };
    int power = 0;
    double value = double(bytes) / 1024;
    // 1572864 bytes come in as 1536, are divided once to 1.5 and read "1.50 MB" in an English
    // locale. The bound of 5 keeps power inside units, whose last entry is EB.
    while (value >= 1024 && power < 5) {
        value /= 1024;
        ++power;
    }
    return locale.toString(value, 'f', 2) + QLatin1Char(' ') + QLatin1String(units[power]);
}

} // namespace

Logging::Logging(receiver::Signals& hub)
    : m_signals(hub)
{
    connect(&m_signals, &receiver::Signals::downloadMode, this, [this](bool on) { m_download = on; });
}

Logging::~Logging()
{
    // QObject drops its connections only after the members are gone, so the writer is disconnected
    // here while m_file still exists.
    unsubscribe();
}

void Logging::attach(ILoggingObserver* observer)
{
    m_observer = observer;
}

void Logging::start(QUrl const& url)
{
    // The running recording is left as it is; only the new request is refused.
    if (m_file.isOpen()) {
        if (m_observer)
            m_observer->errorObtained(QObject::tr("Stop logging before starting a new one!"));
        return;
    }
    m_file.setFileName(url.isLocalFile() ? url.toLocalFile() : url.path(QUrl::FullyDecoded));
    // Unbuffered, so that a failed write shows at the block that failed.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        qDebug() << "logging:" << m_file.fileName() << m_file.errorString();
        if (m_observer)
            m_observer->errorObtained(QObject::tr("Cannot create the file %1").arg(url.toLocalFile()));
        return;
    }
    m_writer = connect(&m_signals, &receiver::Signals::responsedRawData, this, &Logging::write);
    if (m_observer)
        m_observer->started();
}

void Logging::stop()
{
    unsubscribe();
    m_file.close();
    if (m_observer)
        m_observer->stopped();
}

void Logging::cancel()
{
    unsubscribe();
    // The name outlives close(), so a cancel() after the recording has ended still deletes the
    // last file. The name is empty only before the first start().
    if (!m_file.fileName().isEmpty() && !m_file.remove())
        qDebug() << "logging: cannot remove" << m_file.fileName() << m_file.errorString();
    m_file.close();
    if (m_observer)
        m_observer->stopped();
}

void Logging::write(QByteArray const& block)
{
    if (m_download)
        return;
    if (m_file.write(block) != block.size()) {
        QString const text = m_file.errorString();
        if (m_observer)
            m_observer->errorObtained(text);
        // A short write ends the recording: the observer gets the error first, then stopped(), and
        // what was written so far stays in the file.
        unsubscribe();
        m_file.close();
        if (m_observer)
            m_observer->stopped();
        return;
    }
    if (m_observer)
        m_observer->fileSizeObtained(sizeText(m_file.size()));
}

void Logging::unsubscribe()
{
    // Disconnecting an empty connection does nothing, so this may run when no recording is on.
    disconnect(m_writer);
    m_writer = {};
}

} // namespace receiver::data
