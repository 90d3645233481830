/*
 * Turns a fatal signal into a text report and then ends the process. install() routes the signals
 * to linuxSignalHandler, which takes one timestamp, creates the report folder, has writeCrashLog
 * put down the environment block and the stack, and hands the result to the configured callback.
 * These steps read globalConfig at the time of the crash, so it has to be filled in before a
 * signal arrives.
 */
#include "CrashCatch.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace CrashCatch {

Config globalConfig;

namespace {

constexpr int maxFrames = 128;

// Creates every missing folder of path, which ends with a slash.
void makeFolders(std::string const& path)
{
    // The search starts at 1 so that a leading slash yields no empty part. For "./crash_dumps/"
    // the slashes at 1 and 13 give "." and then "./crash_dumps"; a folder that already exists does
    // not stop the walk.
    for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        std::string const part = path.substr(0, pos);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return;
    }
}

} // namespace

std::string getTimestamp()
{
    std::time_t const now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return text;
}

std::string demangle(char const* line)
{
    if (line == nullptr)
        return {};
    int status = -1;
    char* const plain = abi::__cxa_demangle(line, nullptr, nullptr, &status);
    // A nonzero status means that the line as a whole is no mangled name, so it is returned
    // unchanged.
    if (status != 0 || plain == nullptr) {
        std::free(plain);
        return line;
    }
    std::string result(plain);
    std::free(plain);
    return result;
}

std::string getDiagnosticsInfo()
{
    std::string info = "Environment Info:\n";
    info += "App Version: " + globalConfig.version + "\n";
    info += "Build Config: " + globalConfig.build + "\n";
    info += "Platform: Linux\n";
    char exe[4096] = {};
    ssize_t const length = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    info += "Executable: ";
    // readlink adds no terminator and returns -1 on failure, so the length decides what is taken.
    info += length > 0 ? std::string(exe, static_cast<std::size_t>(length)) : std::string("(unknown)");
    info += "\n";
    return info;
}

void writeCrashLog(std::string const& reportPath, std::string const& timestamp, int signalNumber)
{
    // Readable by its owner only, like the log it goes with.
    int const fd = ::open(reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    // On success the stream owns fd and fclose closes both; a failed fdopen leaves fd to be closed
    // by hand.
    std::FILE* const file = ::fdopen(fd, "w");
    if (file == nullptr) {
        ::close(fd);
        return;
    }
    char const* const description = ::strsignal(signalNumber);
    std::fprintf(file, "Crash Report\n============\nSignal: %s (%d)\nTimestamp: %s\n\n",
                 description != nullptr ? description : "", signalNumber, timestamp.c_str());
    std::fputs(getDiagnosticsInfo().c_str(), file);
    std::fputs("\n\nStack Trace:\n", file);

    void* frames[maxFrames];
    int const count = ::backtrace(frames, maxFrames);
    // The strings lie in one allocated block, hence the single free after the loop. If the block
    // is null, the frames are still numbered, with empty text.
    char** const symbols = ::backtrace_symbols(frames, count);
    for (int i = 0; i < count; ++i) {
        std::string const text = symbols != nullptr ? demangle(symbols[i]) : std::string();
        std::fprintf(file, "  [%d]: %s\n", i, text.c_str());
    }
    std::free(symbols);
    std::fclose(file);
}

void linuxSignalHandler(int signalNumber)
{
    std::string const timestamp = getTimestamp();
    std::string const reportPath = globalConfig.folder + globalConfig.fileName + "_" + timestamp + ".txt";
    makeFolders(globalConfig.folder);
    writeCrashLog(reportPath, timestamp, signalNumber);
    // The report is already closed here, so the callback can use the file. _exit then skips exit
    // handlers and static destructors and flushes no stdio buffers.
    if (globalConfig.callback)
        globalConfig.callback(CrashContext {reportPath, timestamp, signalNumber});
    ::_exit(1);
}

void install()
{
    struct sigaction action {};
    action.sa_handler = &linuxSignalHandler;
    sigemptyset(&action.sa_mask);
    // A second fault inside the handler ends the process the default way.
    action.sa_flags = SA_RESETHAND;
    for (int const signalNumber : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS})
        ::sigaction(signalNumber, &action, nullptr);
}

} // namespace CrashCatch
