#pragma once

#include <functional>
#include <string>

// Catches the fatal signals of the process, writes a crash report with a
// stack trace and ends the process with exit status 1.
namespace CrashCatch {

// What the callback is told about a crash.
struct CrashContext
{
    std::string reportPath;
    std::string timestamp;
    int signalNumber = 0;
};

// Where and how reports are written.
struct Config
{
    std::string folder = "./crash_dumps/";
    std::string fileName = "crash";
    std::function<void(CrashContext const&)> callback;
    std::string version = "unknown";
    std::string build = "Release";
};

// The configuration in force.
extern Config globalConfig;

// Installed for SIGSEGV, SIGABRT, SIGFPE, SIGILL and SIGBUS; never returns.
[[noreturn]] void linuxSignalHandler(int signalNumber);

// Installs linuxSignalHandler for the fatal signals.
void install();

// Writes one report; nothing when the file cannot be opened.
void writeCrashLog(std::string const& reportPath, std::string const& timestamp, int signalNumber);

// The environment block of a report: version, build, platform, executable.
std::string getDiagnosticsInfo();

// The local time as "%Y-%m-%d_%H-%M-%S".
std::string getTimestamp();

// One stack-trace line, demangled when the whole line is a mangled name.
std::string demangle(char const* line);

} // namespace CrashCatch
