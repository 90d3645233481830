#include "settings/Collection.h"
#include "support/LastConnection.h"
#include "support/ScriptedPeer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <unistd.h>

#include <cstdio>

// Starts the program with throw-away settings whose last connection is a
// scripted receiver on 127.0.0.1 streaming a position once a second, waits,
// then prints the program's resident memory (total, anonymous, file-backed)
// and its processor time over a further stretch of idle running.

namespace {

QByteArray sentence(QByteArray const& body)
{
    quint8 sum = 0;
    for (char const c : body)
        sum ^= quint8(c);
    return '$' + body + '*' + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r\n";
}

// Field of /proc/<pid>/status in kB, or -1.
long long statusKb(qint64 pid, QByteArray const& field)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray const& line : file.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// User and system time of the process in clock ticks, or -1.
long long cpuTicks(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QByteArray const stat = file.readAll();
    // The fields after the command name, which is in parentheses.
    QList<QByteArray> const fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return fields[11].toLongLong() + fields[12].toLongLong();
}

void wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"program", "The program to measure.", "path", QStringLiteral(VIZIZI_PROGRAM)});
    options.addOption({"seconds", "Seconds from start to the memory reading.", "n", "20"});
    options.addOption({"idle", "Seconds over which processor time is measured.", "n", "10"});
    options.addOption({"wrap", "A command that runs the program (a profiler, say).", "command"});
    options.process(app);

    QTemporaryDir config;
    if (!config.isValid()) {
        std::fprintf(stderr, "cannot make a configuration folder\n");
        return 1;
    }
    support::ScriptedPeer peer;
    peer.actAsRazeroReceiver();
    QTimer stream;
    int second = 0;
    QObject::connect(&stream, &QTimer::timeout, [&peer, &second] {
        if (!peer.connected())
            return;
        QByteArray const time = QByteArray::number(120000 + second++) + ".00";
        peer.write(sentence("GPGGA," + time + ",5546.3381,N,03737.1824,E,4,24,0.6,152.301,M,14.212,M,1.0,0001"));
    });
    stream.start(1000);

    {
        settings::Collection collection(config.path() + "/Veltrana/ViziziZIDU.ini");
        support::pointLastConnectionAt(collection.connection(), peer.port());
        collection.connection().receiverProtocol().protocols().setValue({0, 1});
        collection.connection().receiverProtocol().last().setValue(0);
        collection.sync();
    }

    QProcess program;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setStandardOutputFile(QProcess::nullDevice());
    QStringList command = QProcess::splitCommand(options.value("wrap"));
    command.append(options.value("program"));
    program.start(command.takeFirst(), command);
    if (!program.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(options.value("program")));
        return 1;
    }
    qint64 const pid = program.processId();
    int const seconds = options.value("seconds").toInt();
    int const idle = options.value("idle").toInt();
    wait(seconds * 1000);
    bool const found = peer.connections() > 0;
    long long const rss = statusKb(pid, "VmRSS");
    long long const anon = statusKb(pid, "RssAnon");
    long long const file = statusKb(pid, "RssFile");
    long long const before = cpuTicks(pid);
    wait(idle * 1000);
    long long const after = cpuTicks(pid);
    double const cpu = 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / double(qMax(1, idle));

    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();

    std::printf("receiver connected: %s\n", found ? "yes" : "no");
    std::printf("after %d s: VmRSS %lld kB, RssAnon %lld kB, RssFile %lld kB\n", seconds, rss, anon, file);
    std::printf("idle CPU over %d s: %.2f %%\n", idle, cpu);
    return found && rss > 0 ? 0 : 1;
}
