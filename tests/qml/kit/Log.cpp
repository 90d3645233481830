/*
 * Records log messages in one list shared by all Log objects, then hands them on to the handler
 * that was installed before.
 */
#include "kit/Log.h"

#include <cstdio>

namespace kit {

namespace {

QStringList recorded;
QtMessageHandler next = nullptr;
// Set while this thread is in the handler below. If that handler calls record() again, the text
// goes to stderr instead of round in an endless loop.
thread_local bool inside = false;

char const* typeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "?";
}

void record(QtMsgType type, QMessageLogContext const& context, QString const& text)
{
    recorded.append(QString::fromLatin1(typeName(type)) + QStringLiteral(": ") + text);
    if (inside || next == nullptr) {
        // A handler below came back to us: print it plainly, once.
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    inside = true;
    next(type, context, text);
    inside = false;
}

void putOnTop()
{
    QtMessageHandler const current = qInstallMessageHandler(record);
    // When the recorder is already on top, `next` stays as it is; taking `current` would make
    // record() forward to itself.
    if (current != record)
        next = current;
}

} // namespace

Log::Log(QObject* parent)
    : QObject(parent)
{
    putOnTop();
}

QStringList Log::messages() const
{
    return recorded;
}

void Log::clear()
{
    putOnTop();
    recorded.clear();
}

bool Log::contains(QString const& text) const
{
    for (QString const& line : std::as_const(recorded)) {
        if (line.contains(text))
            return true;
    }
    return false;
}

} // namespace kit
