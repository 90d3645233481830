/*
 * Drives one download at a time for the views and reports its progress. A view first gets a local
 * URL from target(), then emits start(); onStart() checks both names and hands them to the data
 * object. That object calls back as an observer with byte counts and the outcome. The name and
 * start time kept by onStart() serve the log line in finished(), and reset() clears them together
 * with the counts.
 */
#include "razero/model/files/list/Download.h"

#include "razero/data/files/list/FileName.h"
#include "razero/data/files/list/IDownload.h"
#include "utils/AppPath.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <chrono>

namespace razero::model::files::list {

namespace {

// Nanoseconds of a clock that never goes back, so a change of the system time cannot distort a
// duration. The value means something only as a difference between two calls.
qint64 now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

Download::Download(data::files::list::IDownload& data)
    : m_data(data)
{
    m_data.attachObserver(this);
    connect(this, &Download::start, this, &Download::onStart);
    connect(this, &Download::cancel, this, [this] { m_data.cancel(); });
}

QString Download::fileName(QUrl const& dst) const
{
    return dst.fileName(QUrl::FullyDecoded);
}

QUrl Download::appDir() const
{
    return QUrl::fromLocalFile(utils::AppPath::root());
}

bool Download::fileExists(QUrl const& dst) const
{
    // A URL that is not local gives false without a look at the disk; an existing folder counts as
    // existing too.
    return dst.isLocalFile() && QFileInfo::exists(dst.toLocalFile());
}

QUrl Download::target(QUrl const& folder, QString const& name)
{
    if (!data::files::list::FileName::valid(name)) {
        qDebug() << "download: refused file name" << name;
        emit errorOccured(tr("Download: not a valid file name"));
        return {};
    }
    QString const local = folder.isLocalFile() ? folder.toLocalFile() : QString();
    if (local.isEmpty()) {
        qDebug() << "download: not a local folder" << folder;
        emit errorOccured(tr("Download: not a valid folder"));
        return {};
    }
    // filePath() would return an absolute name unchanged and drop the folder; the name check
    // above, which refuses "/", rules that out.
    return QUrl::fromLocalFile(QDir(local).filePath(name));
}

void Download::onStart(QUrl const& dst, QString const& src)
{
    // start() is a signal that a view can emit with a URL that did not come from target(), so both
    // arguments are checked here again.
    if (!plainTarget(dst) || !data::files::list::FileName::valid(src)) {
        qDebug() << "download: refused target" << dst << "for" << src;
        emit errorOccured(QObject::tr("Download: not a valid file name"));
        return;
    }
    // Name and time are set before the call, so that they are in place for an answer that comes
    // while start() is still running.
    m_name = src;
    m_startTime = now();
    m_data.start(dst, src);
}

bool Download::plainTarget(QUrl const& dst)
{
    // The receiver's name ends up on the local disk only as a plain file name
    // inside the folder the user chose.
    QString const local = dst.isLocalFile() ? dst.toLocalFile() : QString();
    // Whole path segments are compared: /data/../x.bin is refused, while the folder in
    // /data/a..b/x.bin passes this test.
    return !local.isEmpty() && data::files::list::FileName::valid(QFileInfo(local).fileName())
        && !local.split(u'/').contains(QStringLiteral(".."));
}

void Download::finished()
{
    // Without a name no accepted start came before, so nothing is logged; the reset and the signal
    // still follow.
    if (!m_name.isEmpty()) {
        QString const size = QLocale().formattedDataSize(static_cast<qint64>(m_totalBytes), 2,
                                                         QLocale::DataSizeTraditionalFormat);
        // Nanoseconds to seconds: a difference of 2500000000 gives 2.5.
        double const seconds = static_cast<double>(now() - m_startTime) / 1e9;
        qInfo().nospace() << "Downloaded file: " << m_name << " size: " << size << " duration: " << seconds << "s";
    }
    // The log line needs the name, time and size, so the reset comes after it. Slots of
    // finishOccured() already see zero counts.
    reset();
    emit finishOccured();
}

void Download::canceled()
{
    reset();
    emit cancelOccured();
}

void Download::error(QString const& text)
{
    // The text is only passed on; clearing the counts is left to finished() and canceled().
    emit errorOccured(text);
}

void Download::total(unsigned long bytes)
{
    m_totalBytes = bytes;
    emit totalBytesChanged();
}

void Download::received(unsigned long bytes)
{
    m_receivedBytes = bytes;
    emit receivedBytesChanged();
}

void Download::reset()
{
    m_name.clear();
    m_startTime = 0;
    m_totalBytes = 0;
    emit totalBytesChanged();
    m_receivedBytes = 0;
    emit receivedBytesChanged();
}

} // namespace razero::model::files::list
