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
// handler installed before. It also arms the crash reporter, which leaves a
// report and a copy of the log in crash_dumps/ of the application folder.
class Logger
{
public:
    // The one message log, set up on the first call.
    static Logger& instance();

    static void logToFile(QtMsgType type, QMessageLogContext const& context, QString const& message);

    Logger(Logger const&) = delete;
    Logger& operator=(Logger const&) = delete;

private:
    Logger();
    ~Logger() = default;

    static void onCrash(CrashCatch::CrashContext const& context);

    // Full path of the log file, in the local 8-bit file-name encoding.
    static QByteArray s_logPath;
    static QtMessageHandler s_originalHandler;
    // Opened at the first message, kept open until the process ends.
    static std::FILE* s_file;
    // Messages come from every thread and are written one line at a time.
    // The crash callback logs from a signal handler that may have interrupted
    // a write on the same thread, hence recursive.
    static std::recursive_mutex s_mutex;
};
