#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <mutex>

namespace CrashCatch {
struct CrashContext;
}

// The message log of the program: every Qt message goes to log.txt in the
// application folder, emptied at the first message of a run, and on to the
// handler installed before. At maxSize bytes the file becomes log.1.txt,
// replacing the one before, and log.txt starts again. It also arms the crash
// reporter, which leaves a report and a copy of the log in crash_dumps/ of
// the application folder. The log and the reports are readable by their
// owner only: they may tell where the user connects to.
class Logger
{
public:
    // The one message log, set up on the first call. The application's
    // organisation and name must be set by then: they name the per-user
    // folder that holds the log when the program's folder is read-only.
    static Logger& instance();

    static constexpr long maxSize = 10L * 1024 * 1024;

    static void logToFile(QtMsgType type, QMessageLogContext const& context, QString const& message);

    Logger(Logger const&) = delete;
    Logger& operator=(Logger const&) = delete;

private:
    Logger();
    ~Logger() = default;

    static void onCrash(CrashCatch::CrashContext const& context);

    // Opens s_logPath emptied, readable by its owner only.
    static std::FILE* openLog();
    // Moves a full log aside and starts an empty one.
    static void rotate();

    // Full path of the log file, in the local 8-bit file-name encoding.
    static QByteArray s_logPath;
    // Where the full log is moved: log.1.txt beside it.
    static QByteArray s_oldLogPath;
    static QtMessageHandler s_originalHandler;
    // Opened at the first message, kept open until the process ends.
    static std::FILE* s_file;
    // Messages come from every thread and are written one line at a time.
    // The crash callback logs from a signal handler that may have interrupted
    // a write on the same thread, hence recursive.
    static std::recursive_mutex s_mutex;
};
