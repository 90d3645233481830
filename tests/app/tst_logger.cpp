#include "CrashCatch.h"
#include "Logger.h"
#include "support/FileMode.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int threads = 8;
constexpr int linesPerThread = 300;

// The program side of the tests: runs in a copy of this executable placed in
// its own application folder, so that log.txt and crash_dumps/ land there.
int runChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Logger::instance();
    QByteArray const mode = argv[2];
    if (mode == "log") {
        QByteArray const marker = argc > 3 ? argv[3] : "";
        qInfo("info %s", marker.constData());
        // The line of the debug message goes to stdout for the test to compare.
        std::printf("%d\n", __LINE__); qDebug("debug %s", marker.constData());
        std::fflush(stdout);
        return 0;
    }
    if (mode == "threads") {
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([t] {
                for (int i = 0; i < linesPerThread; ++i)
                    qInfo("thread %d line %d", t, i);
            });
        for (auto& worker : workers)
            worker.join();
        return 0;
    }
    if (mode == "big") {
        // Lines of about 1 KB until the log has been moved aside twice and
        // a little more: log.1.txt then holds the second full log only.
        QByteArray const filler(1000, 'x');
        long const lines = 2 * Logger::maxSize / 1000 + 50;
        for (long i = 0; i < lines; ++i)
            qInfo("line %ld %s", i, filler.constData());
        qInfo("last line");
        return 0;
    }
    if (mode == "crash") {
        qInfo("before the crash");
        std::raise(SIGSEGV);
        return 2;
    }
    return 3;
}

QStringList readLines(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

} // namespace

class TestLogger : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString folder_;
    QString program_;

    struct Run
    {
        int exitCode = -1;
        QProcess::ExitStatus status = QProcess::CrashExit;
        QByteArray out;
        QByteArray err;
    };

    Run run(QStringList const& arguments, QProcessEnvironment const& environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program_, QStringList {QStringLiteral("--child")} + arguments);
        // A child that writes its log past the size limit needs a while
        // under the sanitizers on a loaded machine.
        if (!process.waitForFinished(60000))
            return {};
        return {process.exitCode(), process.exitStatus(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    QString logPath() const { return folder_ + QStringLiteral("/log.txt"); }

private slots:
    // A fresh application folder with Cyrillic letters in its name, holding a
    // copy of this program.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        folder_ = dir_->filePath(QStringLiteral("Программа Визизи"));
        QVERIFY(QDir().mkpath(folder_));
        program_ = folder_ + QStringLiteral("/tst_logger");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program_));
        QVERIFY(QFile::setPermissions(program_, QFile::permissions(program_) | QFileDevice::ExeOwner));
    }

    // The first line is the quoted start time; a debug message has a second
    // line with the function and the line; each run starts the file anew;
    // the messages also reach the console.
    void logFile()
    {
        Run const first = run({QStringLiteral("log"), QStringLiteral("first-run")});
        QCOMPARE(first.exitCode, 0);
        QVERIFY(first.err.contains("debug first-run"));

        Run const second = run({QStringLiteral("log"), QStringLiteral("second-run")});
        QCOMPARE(second.exitCode, 0);

        QStringList const lines = readLines(logPath());
        QCOMPARE(lines.size(), 4);

        QRegularExpression const stamp(QStringLiteral("^\"(\\d\\d/\\d\\d/\\d{4}, \\d\\d:\\d\\d:\\d\\d)\"$"));
        QRegularExpressionMatch const started = stamp.match(lines[0]);
        QVERIFY2(started.hasMatch(), qPrintable(lines[0]));
        QDateTime const at = QDateTime::fromString(started.captured(1), QStringLiteral("dd/MM/yyyy, hh:mm:ss"));
        QVERIFY(at.isValid());
        QVERIFY(qAbs(at.secsTo(QDateTime::currentDateTime())) < 60);

        QVERIFY2(QRegularExpression(QStringLiteral("^\\[ *\\d+\\.\\d{3}, info\\] info second-run$")).match(lines[1]).hasMatch(),
                 qPrintable(lines[1]));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\[ *\\d+\\.\\d{3}, debug\\] debug second-run$")).match(lines[2]).hasMatch(),
                 qPrintable(lines[2]));
        QString const line = QString::fromLatin1(second.out.trimmed());
        QVERIFY2(QRegularExpression(QStringLiteral("^\\t.*runChild.*, %1$").arg(line)).match(lines[3]).hasMatch(),
                 qPrintable(lines[3]));

        QVERIFY(!readLines(logPath()).join(QLatin1Char('\n')).contains(QStringLiteral("first-run")));
    }

    // Messages written from many threads at once each keep a whole line.
    void threadsKeepLinesWhole()
    {
        Run const result = run({QStringLiteral("threads")});
        QCOMPARE(result.exitCode, 0);

        QStringList const lines = readLines(logPath());
        QCOMPARE(lines.size(), 1 + threads * linesPerThread);
        QRegularExpression const whole(QStringLiteral("^\\[ *\\d+\\.\\d{3}, info\\] thread (\\d) line (\\d+)$"));
        QSet<QString> seen;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QRegularExpressionMatch const match = whole.match(lines[i]);
            QVERIFY2(match.hasMatch(), qPrintable(lines[i]));
            seen.insert(match.captured(1) + QLatin1Char('/') + match.captured(2));
        }
        QCOMPARE(seen.size(), threads * linesPerThread);
    }

    // A segmentation fault leaves a report and a copy of the log with the
    // same time stamp and ends the process with status 1. The report holds
    // nothing of the environment or the command line.
    void crashReport()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VIZIZI_PASSWORD"), QStringLiteral("hunter2-env"));
        Run const result = run({QStringLiteral("crash"), QStringLiteral("--password=hunter2-arg")}, environment);
        QCOMPARE(result.status, QProcess::NormalExit);
        QCOMPARE(result.exitCode, 1);

        QDir const dumps(folder_ + QStringLiteral("/crash_dumps"));
        QVERIFY(dumps.exists());
        QStringList const reports = dumps.entryList({QStringLiteral("crash_*.txt")}, QDir::Files);
        QStringList const logs = dumps.entryList({QStringLiteral("log_*.txt")}, QDir::Files);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(logs.size(), 1);

        QRegularExpressionMatch const name =
            QRegularExpression(QStringLiteral("^crash_(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)\\.txt$")).match(reports[0]);
        QVERIFY2(name.hasMatch(), qPrintable(reports[0]));
        QString const stamp = name.captured(1);
        QCOMPARE(logs[0], QStringLiteral("log_%1.txt").arg(stamp));

        QStringList const report = readLines(dumps.filePath(reports[0]));
        QVERIFY(report.size() > 13);
        QCOMPARE(report[0], QStringLiteral("Crash Report"));
        QCOMPARE(report[1], QStringLiteral("============"));
        QCOMPARE(report[2], QStringLiteral("Signal: %1 (11)").arg(QString::fromLocal8Bit(strsignal(SIGSEGV))));
        QCOMPARE(report[3], QStringLiteral("Timestamp: ") + stamp);
        QCOMPARE(report[4], QString());
        QCOMPARE(report[5], QStringLiteral("Environment Info:"));
        QCOMPARE(report[6], QStringLiteral("App Version: unknown"));
        QCOMPARE(report[7], QStringLiteral("Build Config: Release"));
        QCOMPARE(report[8], QStringLiteral("Platform: Linux"));
        QCOMPARE(report[9], QStringLiteral("Executable: ") + QFileInfo(program_).canonicalFilePath());
        QCOMPARE(report[10], QString());
        QCOMPARE(report[11], QString());
        QCOMPARE(report[12], QStringLiteral("Stack Trace:"));
        QVERIFY(report[13].startsWith(QStringLiteral("  [0]: ")));
        QString const whole = report.join(QLatin1Char('\n'));
        QVERIFY(!whole.contains(QStringLiteral("hunter2")));

        QStringList const copy = readLines(dumps.filePath(logs[0]));
        QVERIFY(copy.size() >= 3);
        QVERIFY(copy.join(QLatin1Char('\n')).contains(QStringLiteral("before the crash")));
        QVERIFY2(copy.last().contains(QStringLiteral("critical] \"Crash occurred. Dump and log written to:")),
                 qPrintable(copy.last()));
        QVERIFY(copy.last().contains(QStringLiteral("crash_dumps/")));
    }

    // At the size limit the log moves to log.1.txt and starts again; only
    // one old log is kept; no line is lost at the moves.
    void logIsBounded()
    {
        Run const result = run({QStringLiteral("big")});
        QCOMPARE(result.exitCode, 0);
        QString const old = folder_ + QStringLiteral("/log.1.txt");
        QVERIFY(QFileInfo::exists(old));
        QVERIFY(!QFileInfo::exists(folder_ + QStringLiteral("/log.2.txt")));
        QVERIFY(QFileInfo(old).size() >= Logger::maxSize);
        QVERIFY(QFileInfo(old).size() < Logger::maxSize + 2000);
        QVERIFY(QFileInfo(logPath()).size() < Logger::maxSize);

        QStringList const before = readLines(old);
        QStringList const now = readLines(logPath());
        QVERIFY2(now.last().endsWith(QStringLiteral("] last line")), qPrintable(now.last()));
        // The second full log: the first log's lines and the start line are
        // gone; its lines run on without a gap into the current log.
        QRegularExpression const numbered(QStringLiteral("\\] line (\\d+) x+$"));
        long const firstOld = numbered.match(before.first()).captured(1).toLong();
        long const lastOld = numbered.match(before.last()).captured(1).toLong();
        long const firstNow = numbered.match(now.first()).captured(1).toLong();
        QVERIFY2(firstOld > 0, qPrintable(before.first().left(40)));
        QCOMPARE(lastOld - firstOld + 1, long(before.size()));
        QCOMPARE(firstNow, lastOld + 1);
        QCOMPARE(support::fileMode(old), 0600);
        QCOMPARE(support::fileMode(logPath()), 0600);
    }

    // The log and the crash files are readable by their owner only, even
    // under a permissive umask and over a log an older run left readable.
    void filesArePrivate()
    {
        QFile stale(logPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QVERIFY(::chmod(QFile::encodeName(logPath()).constData(), 0666) == 0);
        mode_t const previous = ::umask(0);
        Run const logged = run({QStringLiteral("log"), QStringLiteral("private")});
        Run const crashed = run({QStringLiteral("crash")});
        ::umask(previous);
        QCOMPARE(logged.exitCode, 0);
        QCOMPARE(crashed.exitCode, 1);
        QCOMPARE(support::fileMode(logPath()), 0600);
        QDir const dumps(folder_ + QStringLiteral("/crash_dumps"));
        QStringList const files = dumps.entryList(QDir::Files);
        QCOMPARE(files.size(), 2);
        for (QString const& file : files)
            QVERIFY2(support::fileMode(dumps.filePath(file)) == 0600, qPrintable(file));
    }

    void timestampAndDemangle()
    {
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d$"))
                    .match(QString::fromStdString(CrashCatch::getTimestamp()))
                    .hasMatch());
        QCOMPARE(CrashCatch::demangle("_ZN8settings5ModelC1Ev"), std::string("settings::Model::Model()"));
        char const* const frame = "./tst_logger(_ZN8settings5ModelC1Ev+0x12) [0x55d0]";
        QCOMPARE(CrashCatch::demangle(frame), std::string(frame));
    }
};

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestLogger test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logger.moc"
