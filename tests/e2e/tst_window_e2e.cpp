#include "Program.h"
#include "WindowWatcher.h"
#include "settings/Collection.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedPeer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstring>
#include <memory>

namespace {

bool watching = false;

// In the program side, the watcher starts with the application object.
void startWatcher()
{
    if (watching)
        new e2e::WindowWatcher(e2e::WindowWatcher::fromEnvironment(), QCoreApplication::instance());
}
Q_COREAPP_STARTUP_FUNCTION(startWatcher)

// The program side: exactly what the program's main does, watched from
// inside.
int runProgram(int argc, char** argv)
{
    watching = true;
    return Program::run(argc, argv, QUrl(QStringLiteral("qrc:/main/Qml/MainWindow.qml")));
}

// Whether the program wrote a warning or worse: its log lines read
// "[time, type] text".
bool warned(QByteArray const& output)
{
    return output.contains(", warning]") || output.contains(", critical]") || output.contains(", fatal]");
}

// What the watcher reported: "what" -> value.
QMap<QString, QString> reports(QByteArray const& output)
{
    QMap<QString, QString> result;
    for (QString const& line : QString::fromUtf8(output).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("e2e ")))
            continue;
        qsizetype const at = line.indexOf(QLatin1Char('='));
        QString const what = line.mid(4, at - 4);
        // A later report of the same thing is kept beside the first.
        result.insert(result.contains(what) ? what + QStringLiteral("2") : what, line.mid(at + 1));
    }
    return result;
}

} // namespace

// The real program on a real X screen of 1920 x 1080, its settings pointing
// at a scripted device on 127.0.0.1: it opens the last connection at start,
// finds the device and shows it on the connection page.
class TestWindowE2e : public QObject
{
    Q_OBJECT

    std::unique_ptr<support::ProgramFolder> m_programFolder;
    QString m_folder;
    QString m_config;

    struct Run
    {
        bool finished = false;
        int exitCode = -1;
        QByteArray err;
    };

    // The program with the watcher, its settings in the temporary
    // configuration folder; the test's event loop keeps the peer going.
    Run run(QStringList const& expected, QString const& screenshot, bool russian)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("VIZIZI_E2E_EXPECT"), expected.join(QLatin1Char('|')));
        environment.insert(QStringLiteral("VIZIZI_E2E_SHOT"), screenshot);
        if (russian)
            environment.insert(QStringLiteral("VIZIZI_E2E_RUSSIAN"), QStringLiteral("1"));
        environment.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VIZIZI_ON_XVFB),
                      {QStringLiteral("1920x1080"), m_folder + QStringLiteral("/program"), QStringLiteral("--program")});
        Run result;
        if (!process.waitForStarted(5000))
            return result;
        result.finished = QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000);
        if (!result.finished) {
            process.terminate();
            process.waitForFinished(5000);
        }
        result.exitCode = process.exitCode();
        result.err = process.readAllStandardError();
        return result;
    }

    // The last connection: TCP to 127.0.0.1 at the peer's port; no stored
    // window position, 1001 wide.
    void pointAt(quint16 port)
    {
        m_programFolder->pointAt(port, 0);
        settings::Collection collection(m_programFolder->settingsPath());
        auto& window = collection.appWnd();
        window.x().setValue(-1);
        window.y().setValue(-1);
        window.width().setValue(1001);
        window.height().setValue(700);
        collection.sync();
    }

    static QString shotPath(QString const& name)
    {
        QDir().mkpath(QStringLiteral(VIZIZI_E2E_SHOTS));
        return QStringLiteral(VIZIZI_E2E_SHOTS "/") + name;
    }

private slots:
    void init()
    {
        m_programFolder = std::make_unique<support::ProgramFolder>(QStringLiteral("program"));
        QVERIFY(m_programFolder->isValid());
        m_folder = m_programFolder->folder();
        m_config = m_programFolder->config();
    }

    // A receiver: the connection page names the current connection and the
    // device block shows the receiver's identifiers as it sent them; the
    // window stands centred; then Russian is chosen on the menu page and the
    // whole window speaks it at once.
    void receiver()
    {
        support::ScriptedPeer peer;
        peer.actAsRazeroReceiver();
        peer.answer("$IdAll$GET,ID,ALL\r\n",
                    support::ScriptedPeer::razeroAnswer("IdAll", "ID,ALL", "BRD-7731,REV-2,RCV-0042,ANT-9"));
        pointAt(peer.port());

        QString const shot = shotPath(QStringLiteral("receiver.png"));
        QFile::remove(shot);
        Run const result = run({QStringLiteral("Current connection"), QStringLiteral("Receiver Info"),
                                QStringLiteral("RCV-0042"), QStringLiteral("BRD-7731")},
                               shot, true);
        QMap<QString, QString> const seen = reports(result.err);
        QVERIFY2(result.finished && result.exitCode == 0, result.err.constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        QCOMPARE(seen.value(QStringLiteral("title")), QStringLiteral("ViziziZIDU (127.0.0.1:%1)").arg(peer.port()));
        QCOMPARE(seen.value(QStringLiteral("geometry")), QStringLiteral("459,190,1001,700"));
        QCOMPARE(seen.value(QStringLiteral("pages")),
                 QStringLiteral("Connect,ReceiverParams,Terminal,Satellites,Files,Tools,Menu"));
        QCOMPARE(seen.value(QStringLiteral("screenshot")), shot);
        QVERIFY(QFileInfo(shot).size() > 0);
        QVERIFY(peer.received().contains("$IdAll$GET,ID,ALL\r\n"));

        // After the switch: the title, the menu page and the tool bar's
        // pages of the receiver are all there.
        QVERIFY2(seen.value(QStringLiteral("title2")).startsWith(QStringLiteral("ВизизиЗИДУ")),
                 qPrintable(seen.value(QStringLiteral("title2"))));
        QStringList const russian = seen.value(QStringLiteral("shown2")).split(QLatin1Char('|'));
        QVERIFY(russian.contains(QStringLiteral("Язык")));
        QVERIFY(!russian.contains(QStringLiteral("About Program")));
    }

    // A modem: the device block is titled for a modem. Neither run writes a
    // warning.
    void modem()
    {
        support::ScriptedPeer peer;
        peer.actAsRazeroModem();
        pointAt(peer.port());

        QString const shot = shotPath(QStringLiteral("modem.png"));
        QFile::remove(shot);
        Run const result = run({QStringLiteral("Current connection"), QStringLiteral("Modem Info")}, shot, false);
        QMap<QString, QString> const seen = reports(result.err);
        QVERIFY2(result.finished && result.exitCode == 0, result.err.constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        QVERIFY(!seen.value(QStringLiteral("shown")).contains(QStringLiteral("Receiver Info")));
        QCOMPARE(seen.value(QStringLiteral("pages")), QStringLiteral("Connect,ReceiverParams,Terminal,Tools,Menu"));
        QVERIFY(QFileInfo(shot).size() > 0);
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--program") == 0)
        return runProgram(argc, argv);
    QCoreApplication app(argc, argv);
    TestWindowE2e test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_e2e.moc"
