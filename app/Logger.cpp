/*
 * Appends Qt messages to a size-limited log file and ties that log to the crash reporter. The
 * constructor installs logToFile as the message handler, writes the start time through it and then
 * arms CrashCatch with onCrash as the callback. logToFile opens the file when needed, writes under
 * the mutex, calls rotate once the limit is reached and forwards the message to the earlier
 * handler.
 */
#include "Logger.h"

#include "CrashCatch.h"
#include "utils/AppPath.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

QByteArray Logger::s_logPath;
QByteArray Logger::s_oldLogPath;
QtMessageHandler Logger::s_originalHandler = nullptr;
std::FILE* Logger::s_file = nullptr;
std::recursive_mutex Logger::s_mutex;

namespace {

// The log file and the crash folder are named in the local 8-bit encoding,
// so that an application folder with letters outside Latin-1 works.
QByteArray localPath(QString const& sub)
{
    return QFile::encodeName(utils::AppPath::root(sub));
}

} // namespace

Logger& Logger::instance()
{
    static Logger logger;
    return logger;
}

Logger::Logger()
{
    s_originalHandler = qInstallMessageHandler(&Logger::logToFile);
    // Still the default pattern: the first line of the log is the quoted
    // start time alone.
    qInfo() << QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy, hh:mm:ss"));
    qSetMessagePattern(QStringLiteral("[%{time process}, %{type}] %{message}%{if-debug}\n\t%{function}, %{line}%{endif}"));

    // Filled in completely before install(), since the handler reads globalConfig. The folder
    // needs its closing slash: file names are appended to it directly, and only parts followed by
    // a slash are created.
    CrashCatch::Config config;
    config.folder = localPath(QStringLiteral("crash_dumps/")).toStdString();
    config.callback = &Logger::onCrash;
    CrashCatch::globalConfig = config;
    CrashCatch::install();
}

void Logger::logToFile(QtMsgType type, QMessageLogContext const& context, QString const& message)
{
    QByteArray const line = qFormatLogMessage(type, context, message).toLocal8Bit();
    {
        std::lock_guard<std::recursive_mutex> const lock(s_mutex);
        if (s_logPath.isEmpty()) {
            s_logPath = localPath(QStringLiteral("log.txt"));
            s_oldLogPath = localPath(QStringLiteral("log.1.txt"));
        }
        // A failed open leaves this null, so the next message tries again.
        if (s_file == nullptr)
            s_file = openLog();
        if (s_file != nullptr) {
            std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), s_file);
            std::fputc('\n', s_file);
            // Flushed line by line, because onCrash copies the file by its path and the process
            // then ends without flushing stdio.
            std::fflush(s_file);
            // Checked after the write, so a file may pass the limit by part of a line: 100 bytes
            // and a newline written at 10485700 end at 10485801, past 10485760, and the file is
            // rotated.
            if (std::ftell(s_file) >= maxSize)
                rotate();
        }
    }
    // Called after the lock is released, with the unformatted message.
    if (s_originalHandler != nullptr)
        s_originalHandler(type, context, message);
}

std::FILE* Logger::openLog()
{
    int const fd = ::open(s_logPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return nullptr;
    // A log left by an older run keeps its mode through O_TRUNC.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    std::FILE* const file = ::fdopen(fd, "w");
    if (file == nullptr)
        ::close(fd);
    return file;
}

void Logger::rotate()
{
    // Runs with s_mutex held by logToFile. The stream is closed before the rename, so that later
    // lines go to the new file and not to the one moved aside.
    std::fclose(s_file);
    s_file = nullptr;
    std::rename(s_logPath.constData(), s_oldLogPath.constData());
    s_file = openLog();
}

void Logger::onCrash(CrashCatch::CrashContext const& context)
{
    std::string const& folder = CrashCatch::globalConfig.folder;
    // Logged before the copy is made, so that the copied log contains this line too.
    qCritical() << QStringLiteral("Crash occurred. Dump and log written to:\n\t") << QFile::decodeName(folder.c_str());
    // The timestamp is the one in the report's name, which pairs the two files.
    QByteArray const copy = QByteArray::fromStdString(folder + "log_" + context.timestamp + ".txt");
    if (!QFile::copy(QFile::decodeName(s_logPath), QFile::decodeName(copy)))
        qCritical() << "Cannot copy the log file to the dump folder";
    else
        ::chmod(copy.constData(), S_IRUSR | S_IWUSR);
}
