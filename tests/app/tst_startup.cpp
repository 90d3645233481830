#include "MainApplication.h"
#include "Program.h"
#include "settings/Collection.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedPeer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

// Qt Charts needs a QApplication, not only a QGuiApplication.
static_assert(std::is_base_of_v<QApplication, MainApplication>);

namespace {

// The program side: the whole start-up with a probe view in place of the
// main window. Prints the Qt Quick style in force once the loop has ended.
int runChild(int argc, char** argv)
{
    QUrl const window(QString::fromLocal8Bit(argv[2]));
    int const result = Program::run(argc, argv, window);
    std::printf("style=%s\n", qPrintable(QQuickStyle::name()));
    std::fflush(stdout);
    return result;
}

// Counts the language changes an object gets.
class LanguageChanges : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// The application alone gets a language change, as a catalogue installed
// sends it. Prints how many times the application said it, and how many
// changes a window got from the base class after it.
int runLanguageChild(int argc, char** argv)
{
    MainApplication app(argc, argv);
    int said = 0;
    QObject::connect(&app, &MainApplication::languageChangeOccured, &app, [&said] { ++said; });
    QWindow window;
    LanguageChanges toWindow;
    window.installEventFilter(&toWindow);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&app, &change);
    QCoreApplication::sendPostedEvents(&window, QEvent::LanguageChange);
    std::printf("said=%d window=%d\n", said, toWindow.count);
    std::fflush(stdout);
    return 0;
}

QStringList probeLines(QByteArray const& output)
{
    QStringList lines;
    for (QString const& line : QString::fromUtf8(output).split(QLatin1Char('\n'))) {
        qsizetype const at = line.indexOf(QLatin1String("probe "));
        if (at >= 0)
            lines << line.mid(at + 6).trimmed();
    }
    return lines;
}

QStringList readLines(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

    static constexpr int startLimit = 60000;

    std::unique_ptr<support::ProgramFolder> m_programFolder;
    QString m_folder;
    QString m_config;

    struct Run
    {
        bool finished = false;
        int exitCode = -1;
        QProcess::ExitStatus status = QProcess::CrashExit;
        QByteArray out;
        QByteArray err;
    };

    // Runs a copy of a program in the application folder, with the settings
    // in the temporary configuration folder, keeping the event loop of the
    // test turning for the scripted peers.
    // With done given, the program is stopped as soon as done() holds.
    // The program under the sanitizers takes a few seconds to start, and
    // several times that on a loaded machine: ms is how long it may take,
    // not how long it is waited for.
    Run run(QString const& program, QStringList const& arguments, int ms = startLimit,
            std::function<bool()> const& done = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        Run result;
        if (!process.waitForStarted(5000))
            return result;
        result.finished = QTest::qWaitFor(
            [&] { return process.state() == QProcess::NotRunning || (done && done()); }, ms);
        result.finished = process.state() == QProcess::NotRunning;
        if (!result.finished) {
            process.kill();
            process.waitForFinished(5000);
        }
        result.exitCode = process.exitCode();
        result.status = process.exitStatus();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    Run runProbe(QString const& probe, int ms = startLimit)
    {
        return run(m_folder + QStringLiteral("/tst_startup"),
                   {QStringLiteral("--child"), QStringLiteral("qrc:/probe/") + probe}, ms);
    }

    QString settingsPath() const { return m_programFolder->settingsPath(); }
    QString stylePath() const { return m_config + QStringLiteral("/Veltrana/ViziziZIDU.conf"); }

    void pointAt(quint16 port, int lastProtocol) { m_programFolder->pointAt(port, lastProtocol); }

    int storedProtocol()
    {
        settings::Collection collection(settingsPath());
        return collection.connection().receiverProtocol().last().value();
    }

private slots:
    // A fresh application folder holding a copy of this program, and an
    // empty configuration folder.
    void init()
    {
        m_programFolder = std::make_unique<support::ProgramFolder>(QStringLiteral("tst_startup"));
        QVERIFY(m_programFolder->isValid());
        m_folder = m_programFolder->folder();
        m_config = m_programFolder->config();
    }

    // The singletons and enumerations under their names; the enumerations
    // cannot be created; a language switch reaches the views; the first
    // start stores and sets the Material style, a later one sets none.
    void registrations()
    {
        Run const first = runProbe(QStringLiteral("Registrations.qml"));
        QVERIFY2(first.finished, first.err.constData());
        QCOMPARE(first.status, QProcess::NormalExit);
        QCOMPARE(first.exitCode, 7);
        QStringList const lines = probeLines(first.err);
        QStringList const expected{
            "isRazero=boolean", "connected=false", "downloadMode=false", "style=#d3d3d3", "page=6", "source=2",
            "terminalMode=false", "sameReceiver=true", "sameModem=true", "connection=true", "logging=true",
            "createEnums=Error: only enums", "createSource=Error: only enums", "message=Reconnect in 1s ...",
            "languageChanged=1"};
        QCOMPARE(lines.mid(0, expected.size()), expected);
        QVERIFY(first.out.contains("style=Material"));

        QSettings store(stylePath(), QSettings::NativeFormat);
        QCOMPARE(store.value(QStringLiteral("style")).toString(), QStringLiteral("Material"));

        // log.txt of the application folder starts with the quoted time.
        QStringList const log = readLines(m_folder + QStringLiteral("/log.txt"));
        QVERIFY(!log.isEmpty());
        QVERIFY2(QRegularExpression(QStringLiteral("^\"\\d\\d/\\d\\d/\\d{4}, \\d\\d:\\d\\d:\\d\\d\"$")).match(log[0]).hasMatch(),
                 qPrintable(log[0]));
        QVERIFY(log.join(QLatin1Char('\n')).contains(QStringLiteral("probe createEnums=Error: only enums")));

        Run const second = runProbe(QStringLiteral("Registrations.qml"));
        QCOMPARE(second.exitCode, 7);
        QVERIFY2(!second.out.contains("style=Material"), second.out.constData());
        QCOMPARE(QSettings(stylePath(), QSettings::NativeFormat).value(QStringLiteral("style")).toString(),
                 QStringLiteral("Material"));
    }

    // A language change the application gets is said, and handed on to the
    // base class all the same, which passes it to the windows.
    void languageChangeSaid()
    {
        Run const result = run(m_folder + QStringLiteral("/tst_startup"), {QStringLiteral("--language")});
        QVERIFY2(result.finished, result.err.constData());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out.trimmed(), QByteArray("said=1 window=1"));
    }

    // A window that cannot be created ends the program with -1, without a
    // crash.
    void brokenWindowExits()
    {
        Run const result = runProbe(QStringLiteral("Broken.qml"));
        QVERIFY(result.finished);
        QCOMPARE(result.status, QProcess::NormalExit);
        QCOMPARE(result.exitCode, 255);
        QVERIFY(result.err.contains("qrc:/probe/Broken.qml"));
        QVERIFY(!QDir(m_folder + QStringLiteral("/crash_dumps")).exists());
    }

    // The program opens the last connection, finds the device on it and
    // the settings say which family it is.
    void detects_data()
    {
        QTest::addColumn<bool>("modem");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QStringList>("family");
        QTest::newRow("Razero receiver") << false << 1 << 0 << QStringList{"isRazero=true", "isRazeroModem=false"};
        QTest::newRow("Razero modem") << true << 0 << 1 << QStringList{"isRazero=false", "isRazeroModem=true"};
    }

    void detects()
    {
        QFETCH(bool, modem);
        QFETCH(int, previous);
        QFETCH(int, protocol);
        QFETCH(QStringList, family);
        support::ScriptedPeer peer;
        if (modem)
            peer.actAsRazeroModem();
        else
            peer.actAsRazeroReceiver();
        pointAt(peer.port(), previous);

        Run const result = runProbe(QStringLiteral("Detect.qml"));
        QVERIFY2(result.finished, result.err.constData());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(probeLines(result.err), QStringList{"connected=true"} + family);
        QCOMPARE(peer.connections(), 1);
        QCOMPARE(storedProtocol(), protocol);
    }

    // Nothing answers: the error text, the roll-back, and the port closes.
    void silentPeer()
    {
        support::ScriptedPeer peer;
        pointAt(peer.port(), 0);
        Run const result = runProbe(QStringLiteral("Detect.qml"));
        QVERIFY2(result.finished, result.err.constData());
        QCOMPARE(result.exitCode, 3);
        QCOMPARE(probeLines(result.err),
                 (QStringList{"error=A suitable receiver was not found", "disconnected=false"}));
        QVERIFY(peer.waitClosed());
        QVERIFY(peer.received().contains("$VER$GET,VER\r\n"));
        QVERIFY(peer.received().contains("+++"));
        QCOMPARE(storedProtocol(), 0);
    }

    // The program itself: its main window opens the last connection, a
    // scripted receiver is found there, and the program keeps running.
    // Under the sanitizers on a loaded machine the window loads for many
    // seconds before the connection opens, and the settings file holds the
    // receiver found some seconds after its answer.
    void programFindsReceiverAtStart()
    {
        support::ScriptedPeer peer;
        peer.actAsRazeroReceiver();
        pointAt(peer.port(), 1);
        QString const program = m_folder + QStringLiteral("/ViziziZIDU");
        QVERIFY(QFile::copy(QStringLiteral(VIZIZI_PROGRAM), program));
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));

        // The settings are read only once the receiver has been asked.
        Run const result = run(program, {}, startLimit, [&] {
            return peer.received().contains("$VER$GET,VER\r\n") && storedProtocol() == 0;
        });
        QVERIFY2(!result.finished, result.err.constData());
        QVERIFY2(storedProtocol() == 0,
                 qPrintable(QStringLiteral("the device received \"%1\"; the program said:\n%2")
                                .arg(QString::fromLatin1(QByteArray(peer.received()).replace("\r\n", " ")),
                                     QString::fromUtf8(result.err.right(2000)))));
        QCOMPARE(peer.connections(), 1);
        // The modem first (confirmed last), then the receiver.
        QVERIFY(peer.received().startsWith("+++"));
        QVERIFY(peer.received().contains("$VER$GET,VER\r\n"));
        QCOMPARE(QSettings(stylePath(), QSettings::NativeFormat).value(QStringLiteral("style")).toString(),
                 QStringLiteral("Material"));
        QStringList const log = readLines(m_folder + QStringLiteral("/log.txt"));
        QVERIFY(!log.isEmpty());
        QVERIFY(log[0].startsWith(QLatin1Char('"')));
    }
};

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--language") == 0)
        return runLanguageChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
