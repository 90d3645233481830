#include "CorrectionStream.h"
#include "FilesWalk.h"
#include "FirstFrame.h"
#include "Lateness.h"
#include "ModemWalk.h"
#include "NtripWalk.h"
#include "ParametersWalk.h"
#include "PortsWalk.h"
#include "ProcessorWaits.h"
#include "Program.h"
#include "ReceiverWalk.h"
#include "SatellitesWalk.h"
#include "TerminalModeWalk.h"
#include "ToolsWalk.h"
#include "Walk.h"
#include "WindowWatcher.h"
#include "razeroModem/support/ModemPeer.h"
#include "settings/Collection.h"
#include "support/FileMode.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedCaster.h"
#include "support/ScriptedPeer.h"
#include "support/SlowReceiver.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <pwd.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

bool watching = false;

// The processors this process may run on (a test pinned to two of them sees
// two), else those the machine has.
unsigned usableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return unsigned(CPU_COUNT(&set));
    return std::thread::hardware_concurrency();
}

// In the program side, the watcher starts with the application object.
// With VIZIZI_E2E_WALK a user's walk runs instead of the watcher: "receiver",
// "modem", "terminalMode", "terminalFlood", "ports" (VIZIZI_E2E_CLICKS
// message switches, one each VIZIZI_E2E_CLICK_MS), "satellites" (the page
// watched until the receiver goes, VIZIZI_E2E_SATELLITES satellites in its
// table), "files" (the page watched until it lists the files
// VIZIZI_E2E_FILES, '|' between them, or for VIZIZI_E2E_WATCH_MS),
// "ntrip" (the NTRIP client of the tools page started, then watched until
// the receiver goes), "tools" (the scatter plot and the distance to last
// started, with VIZIZI_E2E_NTRIP the NTRIP client too, then with
// VIZIZI_E2E_THEN that page shown, and watched until the receiver goes, for
// at most VIZIZI_E2E_WATCH_MS of the walk's time), "parameters" (the receiver parameters page watched
// until the receiver goes), or "hold" to show the page VIZIZI_E2E_PAGE (of
// the terminal mode with VIZIZI_E2E_TERMINAL_MODE) and stay (measurements;
// with VIZIZI_E2E_LATENESS the event loop's lateness is reported too, and
// commands on standard input close the window or turn to a page).
void startWatcher()
{
    if (!watching)
        return;
    QString const walk = qEnvironmentVariable("VIZIZI_E2E_WALK");
    QString const shots = qEnvironmentVariable("VIZIZI_E2E_SHOTS");
    if (walk == QStringLiteral("receiver")) {
        new e2e::Walk(e2e::receiverWalk(shots), QCoreApplication::instance());
    } else if (walk == QStringLiteral("modem")) {
        new e2e::Walk(e2e::modemWalk(shots), QCoreApplication::instance());
    } else if (walk == QStringLiteral("terminalMode")) {
        new e2e::Walk(e2e::terminalModeWalk(shots, !qEnvironmentVariableIsEmpty("VIZIZI_E2E_PORTRAIT"),
                                            qEnvironmentVariableIntValue("VIZIZI_E2E_SATELLITES")),
                      QCoreApplication::instance());
    } else if (walk == QStringLiteral("ports")) {
        new e2e::Walk(e2e::portsWalk(qEnvironmentVariableIntValue("VIZIZI_E2E_CLICKS"),
                                     qEnvironmentVariableIntValue("VIZIZI_E2E_CLICK_MS")),
                      QCoreApplication::instance());
    } else if (walk == QStringLiteral("satellites")) {
        new e2e::Walk(e2e::satellitesWalk(qEnvironmentVariableIntValue("VIZIZI_E2E_SATELLITES")),
                      QCoreApplication::instance());
    } else if (walk == QStringLiteral("files")) {
        new e2e::Walk(e2e::filesWalk(qEnvironmentVariable("VIZIZI_E2E_FILES").split(QLatin1Char('|')),
                                     qEnvironmentVariableIntValue("VIZIZI_E2E_WATCH_MS")),
                      QCoreApplication::instance());
    } else if (walk == QStringLiteral("ntrip")) {
        new e2e::Walk(e2e::ntripWalk(), QCoreApplication::instance());
    } else if (walk == QStringLiteral("tools")) {
        new e2e::Walk(e2e::toolsWalk(qEnvironmentVariableIntValue("VIZIZI_E2E_WATCH_MS"),
                                     qEnvironmentVariableIsSet("VIZIZI_E2E_NTRIP"), qEnvironmentVariable("VIZIZI_E2E_THEN")),
                      QCoreApplication::instance());
    } else if (walk == QStringLiteral("parameters")) {
        new e2e::Walk(e2e::parametersWalk(), QCoreApplication::instance());
    } else if (walk == QStringLiteral("terminalFlood")) {
        new e2e::Walk(e2e::terminalFloodWalk(), QCoreApplication::instance());
    } else if (walk == QStringLiteral("hold")) {
        // For measurements: the time to the first window, then the page
        // shown and the program left alone.
        new e2e::FirstFrame(QCoreApplication::instance());
        if (qEnvironmentVariableIsSet("VIZIZI_E2E_LATENESS"))
            new e2e::Lateness(QCoreApplication::instance());
        new e2e::Walk(e2e::showPage(qEnvironmentVariable("VIZIZI_E2E_PAGE"),
                                    qEnvironmentVariableIsSet("VIZIZI_E2E_TERMINAL_MODE")),
                      QCoreApplication::instance(), true);
    } else
        new e2e::WindowWatcher(e2e::WindowWatcher::fromEnvironment(), QCoreApplication::instance());
}
Q_COREAPP_STARTUP_FUNCTION(startWatcher)

// The program side: exactly what the program's main does, watched from
// inside; with VIZIZI_E2E_PORTRAIT in the phone window held upright.
int runProgram(int argc, char** argv)
{
    watching = true;
    QUrl const window(qEnvironmentVariableIsEmpty("VIZIZI_E2E_PORTRAIT")
                          ? QStringLiteral("qrc:/main/Qml/MainWindow.qml")
                          : QStringLiteral("qrc:/e2e/PortraitWindow.qml"));
    return Program::run(argc, argv, window);
}

// Whether the program wrote a warning or worse: its log lines read
// "[time, type] text".
bool warned(QByteArray const& output)
{
    return output.contains(", warning]") || output.contains(", critical]") || output.contains(", fatal]");
}

// How often a walk searched again after a search that found nothing.
int searchedAgain(QByteArray const& output)
{
    return int(output.count("\ne2e searched again="));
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

// The bound on one run of the program, in wall time. The watcher and the
// walks inside the program bound their own steps in the program's own time,
// so this bound only stops a program that no longer answers at all; it stays
// far above what the longest run, a walk, takes in the sanitizer build with
// the machine's processors shared many ways.
constexpr int runBoundMs = 600000;

// Times in ms, a blank after each, for an account.
QByteArray listed(QList<qint64> const& times)
{
    QByteArray text;
    for (qint64 const each : times)
        text += QByteArray::number(each) + ' ';
    return text;
}

// What arrived at the receiver from `from` on, a line each with when.
QByteArray arrivedFrom(support::SlowReceiver const& device, qint64 from)
{
    QByteArrayList lines = device.arrived();
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    QList<std::pair<qint64, QByteArray>> timed;
    for (QByteArray const& line : std::as_const(lines)) {
        for (qint64 const at : device.arrivals(line)) {
            if (at >= from)
                timed.append({ at, line });
        }
    }
    std::sort(timed.begin(), timed.end());
    QByteArray text;
    for (auto const& [at, line] : std::as_const(timed))
        text += QByteArray::number(at) + ' ' + line + '\n';
    return text;
}

// The receiver goes once the program asked `line` `again` times after the
// `lost`th, or asked nothing of it for `silence` after that; `look` is
// called first at each look.
class GoesAfterLoss
{
public:
    GoesAfterLoss(support::SlowReceiver& device, QByteArray line, int lost, int again, qint64 silence, int every,
                  std::function<void()> look = {})
    {
        QObject::connect(&m_timer, &QTimer::timeout, &device, [=, &device] {
            if (look)
                look();
            QList<qint64> const at = device.arrivals(line);
            if (m_gone >= 0 || at.size() < lost)
                return;
            if (at.size() >= lost + again || device.now() - at.last() >= silence) {
                m_gone = device.now();
                device.close();
            }
        });
        m_timer.start(every);
    }

    void stop() { m_timer.stop(); }
    // When it went, in ms of its clock; -1: not yet.
    qint64 gone() const { return m_gone; }

private:
    QTimer m_timer;
    qint64 m_gone = -1;
};

QByteArray readAll(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    // Told of the next program run, if any.
    e2e::ProcessorWaits* m_waits = nullptr;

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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("VIZIZI_E2E_EXPECT"), expected.join(QLatin1Char('|')));
        environment.insert(QStringLiteral("VIZIZI_E2E_SHOT"), screenshot);
        if (russian)
            environment.insert(QStringLiteral("VIZIZI_E2E_RUSSIAN"), QStringLiteral("1"));
        return runWith(environment, {m_folder + QStringLiteral("/program"), QStringLiteral("--program")});
    }

    // command on the private X screen (of size), with environment.
    Run runWith(QProcessEnvironment environment, QStringList const& command, int ms = runBoundMs,
                QString const& size = QStringLiteral("1920x1080"))
    {
        QProcess process;
        environment.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VIZIZI_ON_XVFB), QStringList{size} + command);
        Run result;
        if (!process.waitForStarted(5000))
            return result;
        if (m_waits)
            m_waits->watch(process.processId());
        QElapsedTimer ran;
        ran.start();
        result.finished = QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, ms);
        qInfo("the program ran %lld ms", ran.elapsed());
        if (!result.finished) {
            process.terminate();
            process.waitForFinished(5000);
        }
        result.exitCode = process.exitCode();
        result.err = process.readAllStandardError();
        // A failure's message is cut short; what the program said is shown
        // whole (a sanitizer's report at its exit among it).
        if (!result.finished || result.exitCode != 0)
            qInfo().noquote() << "the program's standard error:\n" + QString::fromUtf8(result.err);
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

    // A receiver walked page by page as a user does, inside the real
    // program: what each page does reaches the receiver byte for byte, a
    // dropped connection leaves only the connection page, reopening the
    // last connection builds the pages again, and in Russian the pages
    // speak Russian. Screenshots of every page are left in the build
    // folder.
    void receiverWalk()
    {
        QByteArray const list = "$FList$GET,INTMEM,LIST\r\n";
        QByteArray const deletion = "$FDel$SET,INTMEM,FILE,DELETE,B9\r\n";
        support::ScriptedPeer peer;
        peer.actAsRazeroReceiver();
        peer.answer("$IdAll$GET,ID,ALL\r\n",
                    support::ScriptedPeer::razeroAnswer("IdAll", "ID,ALL", "BRD-7731,REV-2,RCV-0042,ANT-9"));
        // The rest of what the receiver tells about itself. A read the
        // receiver is silent on is asked again until it answers, one request
        // at a time after a time-out: a receiver that answers none of these
        // holds every other read back for seconds each.
        peer.answer("$Port$GET,PORT\r\n", support::ScriptedPeer::razeroAnswer("Port", "PORT", "TCP1"));
        peer.answer("$VEREXT$GET,VER,EXT\r\n",
                    support::ScriptedPeer::razeroAnswer("VEREXT", "VER,EXT", "RZ-1\r\n4.2.0\r\n1.0\r\n1.0\r\n5.10\r\n"));
        peer.answer("$OPTS$GET,OPTIONS\r\n",
                    support::ScriptedPeer::razeroAnswer("OPTS", "OPTIONS", "SPEED_IS_UNLIMITED YES\r\n"));
        // The measurements the parameters page keeps asking for: the
        // messages, empty without a fix; no weather or magnetic sensor.
        for (QByteArray const name : {"GGA", "GST", "VTG", "THS", "ZDA", "MMB", "MTA", "MHU", "GSA"})
            peer.answer("$GET,MSG," + name + "\r\n", support::ScriptedPeer::framed("GP" + name + ","));
        peer.answer("$WEATHR$GET,WEATHER\r\n", support::ScriptedPeer::razeroConfirmation("WEATHR", false));
        peer.answer("$MAGNET$GET,MAGNETIC\r\n", support::ScriptedPeer::razeroConfirmation("MAGNET", false));
        // The Files page: nothing being recorded, two files, then one.
        peer.answer("$FCur$GET,INTMEM,FILE\r\n", support::ScriptedPeer::razeroAnswer("FCur", "FILE", "NO,FILE\r\n"));
        peer.answer("$FSes$GET,INTMEM,SESSION\r\n",
                    support::ScriptedPeer::razeroAnswer("FSes", "SESSION", "STOP,30,LOG,INDEX\r\n"));
        peer.answerOnce(list, support::ScriptedPeer::razeroAnswer(
                                  "FList", "LIST", "B9,1024,2024-05-01 09:00:00\r\nB10,2048,2024-05-01 10:00:00\r\n"));
        peer.answer(list, support::ScriptedPeer::razeroAnswer("FList", "LIST", "B10,2048,2024-05-01 10:00:00\r\n"));
        peer.answer(deletion, support::ScriptedPeer::razeroConfirmation("FDel", true));
        // The parameters page: COM1 puts out GGA, until it is switched off.
        QByteArray const ports = "$PORTS$GET,MSG,LIST\r\n";
        QByteArray const ggaOff = "$MsgOff$SET,PORT,COM1,MSG,GGA\r\n";
        QByteArray const outputs = "GGA,VTG,GLL,ZDA,GSA,GSV,RMC,PRF,RT3_1001,RT3_1002,RT3_1003,RT3_1004,RT3_1005\r\n";
        peer.answerOnce(ports, support::ScriptedPeer::razeroAnswer(
                                   "PORTS", "MSG,LIST", outputs + "1,COM1:1,0,0,0,0,0,0,0,0,0,0,0,0\r\n"));
        peer.answer(ggaOff, support::ScriptedPeer::razeroConfirmation("MsgOff", true));
        peer.answer(ports, support::ScriptedPeer::razeroAnswer("PORTS", "MSG,LIST",
                                                                outputs + "1,COM1:0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"));
        // The satellites page: a mask of 10, then 15 once set; three GPS
        // satellites.
        QByteArray const maskSet = "$ElMask$SET,EMP,15\r\n";
        peer.answerOnce("$ElMask$GET,EMP\r\n", support::ScriptedPeer::razeroAnswer("ElMask", "EMP", "10"));
        peer.answer(maskSet, support::ScriptedPeer::razeroConfirmation("ElMask", true));
        peer.answer("$ElMask$GET,EMP\r\n", support::ScriptedPeer::razeroAnswer("ElMask", "EMP", "15"));
        peer.answer("$GET,MSG,SA6\r\n", support::ScriptedPeer::framed("MSG,SA6,3,1,100,40,45,0,0,0,0,0,U,2,200,60,42,0,0,0,0,0,U,"
                                                 "3,300,20,38,0,0,0,0,0,N"));
        // The tools page: the reboot, unanswered as a receiver going down.
        QByteArray const reboot = "$RSHARD$RESET,RAZERO,HARD\r\n";
        // The terminal: an answer to a typed command; "BYE" drops the line.
        peer.answer("PRINT,HELLO\r\n", "HELLO-FROM-PEER\r\n");
        peer.closeOn("BYE\r\n");
        pointAt(peer.port());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("VIZIZI_E2E_WALK"), QStringLiteral("receiver"));
        environment.insert(QStringLiteral("VIZIZI_E2E_SHOTS"), shotPath(QString()).chopped(1));
        Run const result =
            runWith(environment, {m_folder + QStringLiteral("/program"), QStringLiteral("--program")});
        // The program's own account of the walk, beside the screenshots.
        QFile account(shotPath(QStringLiteral("receiver-walk.txt")));
        if (account.open(QIODevice::WriteOnly | QIODevice::Truncate))
            account.write(result.err + "\nreceived:\n" + peer.history());
        account.close();
        QVERIFY2(result.finished && result.exitCode == 0, (result.err + "\nreceived:\n" + peer.history()).constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        // The texts of the last page drawn in the program's own font.
        QVERIFY2(result.err.contains("e2e fonts=Roboto\n"), result.err.constData());

        QByteArray const sent = peer.history();
        QCOMPARE(sent.count("PRINT,HELLO\r\n"), 1);
        QCOMPARE(sent.count(deletion), 1);
        QVERIFY(sent.indexOf(deletion) < sent.lastIndexOf(list));
        QCOMPARE(sent.count(ggaOff), 1);
        QCOMPARE(sent.count(maskSet), 1);
        QCOMPARE(sent.count(reboot), 1);
        QVERIFY(sent.indexOf(reboot) < sent.indexOf("\nBYE\r\n"));
        QCOMPARE(sent.count("\nBYE\r\n"), 1);
        // Reopened after the reboot, and by the user after the drop: once, or
        // once more after a search the machine held up.
        QVERIFY2(searchedAgain(result.err) <= 1, result.err.constData());
        QCOMPARE(peer.connections(), 3 + searchedAgain(result.err));
        // The rebuilt Files page asked for the list again.
        QVERIFY(peer.received().contains(list));
        for (QString const& page : {QStringLiteral("receiverparams"), QStringLiteral("terminal"),
                                    QStringLiteral("satellites"), QStringLiteral("files"), QStringLiteral("tools")}) {
            for (QString const& language : {QStringLiteral("en"), QStringLiteral("ru")}) {
                QString const shot = shotPath(QStringLiteral("receiver-%1-%2.png").arg(page, language));
                QVERIFY2(QFileInfo(shot).size() > 0, qPrintable(shot));
            }
        }
    }

    // The receiver parameters page at a receiver that answers one command at
    // a time, 300 ms each, and holds its message outputs: message switches
    // clicked one a second, some of them while the table is being read
    // again, all reach the receiver as the port and message their rows
    // showed, and the table ends on what the receiver holds.
    void portsTurnedOffWhileRead()
    {
        int const clicks = 20;
        QByteArray const list = "$PORTS$GET,MSG,LIST";
        QByteArray const turnOff = "$MsgOff$SET,PORT,";
        support::SlowReceiver device(300, 300);
        device.holdOutputs({"COM1", "COM2", "COM3", "BT", "WEB"},
                           {"GGA", "VTG", "GLL", "ZDA", "GSA", "GSV", "RMC", "PRF"});
        pointAt(device.port());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("VIZIZI_E2E_WALK"), QStringLiteral("ports"));
        environment.insert(QStringLiteral("VIZIZI_E2E_CLICKS"), QString::number(clicks));
        environment.insert(QStringLiteral("VIZIZI_E2E_CLICK_MS"), QStringLiteral("1000"));
        Run const result = runWith(environment, {m_folder + QStringLiteral("/program"), QStringLiteral("--program")});
        // The program's own account of the walk.
        QFile account(shotPath(QStringLiteral("ports-walk.txt")));
        if (account.open(QIODevice::WriteOnly | QIODevice::Truncate))
            account.write(result.err + "\nreceived:\n" + device.arrived().join("\n"));
        account.close();

        QByteArrayList clicked;
        QByteArray listed;
        for (QByteArray const& line : result.err.split('\n')) {
            if (line.startsWith("e2e clicked="))
                clicked.append(line.mid(12));
            else if (line.startsWith("e2e listed="))
                listed = line.mid(11);
        }
        QByteArrayList turnedOff;
        for (QByteArray const& line : device.arrived()) {
            if (line.startsWith(turnOff))
                turnedOff.append(line.mid(turnOff.size()).replace(",MSG,", ","));
        }
        qsizetype lost = 0;
        for (QByteArray const& output : std::as_const(clicked))
            lost += turnedOff.contains(output) ? 0 : 1;
        QByteArrayList const whileRead = device.arrivedWhileWaiting(list);
        qsizetype const during = std::count_if(whileRead.cbegin(), whileRead.cend(),
                                               [&](QByteArray const& line) { return line.startsWith(turnOff); });
        qInfo("%lld clicks, %lld lost; %lld reached the receiver while it was to answer a read of the table",
              qlonglong(clicked.size()), qlonglong(lost), qlonglong(during));
        QVERIFY2(result.finished && result.exitCode == 0, result.err.constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        QCOMPARE(clicked.size(), clicks);
        QCOMPARE(turnedOff, clicked);
        QVERIFY(during > 0);
        QCOMPARE(listed, device.outputs().join('|'));
    }

    // The satellites page at a receiver that answers in 20 to 80 ms, or in
    // 700 ms as over a slow radio link, and loses on the line the sixth
    // "$GET,MSG,SA6" after the page is shown, or a byte of the answer to it
    // (its checksum fails, the program drops the message): late enough for
    // the program to have learned the receiver's time, also where a loaded
    // machine held it up over the first answers (they teach nothing). Until
    // then a lost read leaves the page silent for the longest time-out,
    // which the bound below does not allow for. The page asks
    // again within 3 s of the loss and then about once a second (the
    // median spacing at most 1.2 s: a slow receiver is not left a request
    // behind, asked every 3 s), until the receiver goes after ten more (or
    // after 12 s without one), and its table is never blank for more than
    // 3 s. The spans between requests are the program's own time: the
    // clock less what a loaded machine kept it waiting for a processor, or
    // held the scripted receiver up.
    void satellitesAfterALoss_data()
    {
        QTest::addColumn<bool>("commandLost");
        QTest::addColumn<int>("latencyMin");
        QTest::addColumn<int>("latencyMax");
        QTest::newRow("command lost") << true << 20 << 80;
        QTest::newRow("a byte of the answer lost") << false << 20 << 80;
        QTest::newRow("command lost, answers in 700 ms") << true << 700 << 700;
        QTest::newRow("a byte of the answer lost, answers in 700 ms") << false << 700 << 700;
    }

    void satellitesAfterALoss()
    {
        QFETCH(bool, commandLost);
        QFETCH(int, latencyMin);
        QFETCH(int, latencyMax);
        QByteArray const sa6 = "$GET,MSG,SA6";
        int const lostOne = 6;
        int const again = 10;
        qint64 const bound = 3000;
        qint64 const spacing = 1200;
        qint64 const silence = 12000;
        support::SlowReceiver device(latencyMin, latencyMax);
        device.trackSatellites("MSG,SA6,3,1,100,40,45,0,0,0,0,0,U,2,200,60,42,0,0,0,0,0,U,3,300,20,38,0,0,0,0,0,N");
        if (commandLost)
            device.loseCommand(sa6, lostOne);
        else
            device.loseAnswer(sa6, lostOne);
        pointAt(device.port());
        // A loaded machine keeps the program waiting for a processor, or holds
        // the receiver up; the spans below are the program's own, without
        // either.
        e2e::ProcessorWaits waits(QStringLiteral("program"), 20);
        m_waits = &waits;
        GoesAfterLoss end(device, sa6, lostOne, again, silence, 20, [&] { waits.sample(device.now()); });

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("VIZIZI_E2E_WALK"), QStringLiteral("satellites"));
        environment.insert(QStringLiteral("VIZIZI_E2E_SATELLITES"), QStringLiteral("3"));
        Run const result = runWith(environment, {m_folder + QStringLiteral("/program"), QStringLiteral("--program")});
        end.stop();
        m_waits = nullptr;
        qint64 const gone = end.gone();
        QList<qint64> const at = device.arrivals(sa6);
        auto const own = [&](qint64 from, qint64 to) { return to - from - waits.between(from, to); };
        QByteArray const times = listed(at);
        QFile account(shotPath(QStringLiteral("satellites-%1-%2.txt")
                                   .arg(commandLost ? QLatin1String("command") : QLatin1String("byte"))
                                   .arg(latencyMax)));
        if (account.open(QIODevice::WriteOnly | QIODevice::Truncate))
            account.write(result.err + "\nSA6 arrived at (ms): " + times + "\nthe receiver went at " + QByteArray::number(gone)
                          + "\nreceived:\n" + device.arrived().join("\n"));
        account.close();
        QVERIFY2(result.finished && result.exitCode == 0, result.err.constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        QVERIFY2(at.size() >= lostOne && gone >= 0, times.constData());

        // From the loss to the receiver's going.
        qint64 const lost = at.at(lostOne - 1);
        qsizetype const after = at.size() - lostOne;
        qint64 const first = own(lost, after > 0 ? at.at(lostOne) : gone);
        qint64 longest = 0;
        qint64 last = lost;
        QList<qint64> spacings;
        for (qsizetype i = lostOne; i < at.size(); ++i) {
            longest = std::max(longest, own(last, at.at(i)));
            if (i > lostOne)
                spacings.append(own(last, at.at(i)));
            last = at.at(i);
        }
        longest = std::max(longest, own(last, gone));
        // The spacing of the requests after the first one asked again.
        std::sort(spacings.begin(), spacings.end());
        qint64 const median = spacings.isEmpty() ? -1 : spacings.at(spacings.size() / 2);
        qint64 const blank = reports(result.err).value(QStringLiteral("blank"), QStringLiteral("-1")).toLongLong();
        qInfo("SA6 lost at %lld ms; asked again %lld times before the receiver went %lld ms after the loss, the "
              "first %lld ms after it, at most %lld ms apart, %lld ms the median (the program's own time, %lld ms "
              "the machine took); the table blank for at most %lld ms",
              lost, qlonglong(after), gone - lost, after > 0 ? first : -1LL, longest, median, waits.between(lost, gone),
              blank);
        QVERIFY2(first <= bound, times.constData());
        QVERIFY2(after >= again, times.constData());
        QVERIFY2(median >= 0 && median <= spacing, times.constData());
        QVERIFY2(longest <= bound, times.constData());
        QVERIFY2(blank >= 0 && blank <= bound, result.err.constData());
    }

    // The files page at a receiver that holds six files and answers in 20
    // to 80 ms, and loses on the line the first read of its file list, or a
    // byte of the answer to it (its checksum fails, the program drops it).
    // The page asks for the list again and ends listing the six files with
    // "Total files: 6"; before the list comes it shows no count, never a
    // count of 0 for a list the receiver did not give.
    void filesAfterALoss_data()
    {
        QTest::addColumn<bool>("commandLost");
        QTest::newRow("command lost") << true;
        QTest::newRow("a byte of the answer lost") << false;
    }

    void filesAfterALoss()
    {
        QFETCH(bool, commandLost);
        QByteArray const list = "$FList$GET,INTMEM,LIST";
        QStringList const names{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3"),
                                QStringLiteral("ROVER_4"), QStringLiteral("ROVER_5"), QStringLiteral("BASE_6")};
        QByteArray body;
        for (qsizetype i = 0; i < names.size(); ++i)
            body += names.at(i).toLatin1() + ',' + QByteArray::number(1024 * (i + 1)) + ",2024-05-0"
                    + QByteArray::number(i + 1) + " 10:00:00\r\n";
        support::SlowReceiver device(20, 80);
        device.hold("INTMEM,LIST", body);
        device.hold("INTMEM,FILE", "NO,FILE\r\n");
        device.hold("INTMEM,SESSION", "STOP,30,LOG,INDEX\r\n");
        if (commandLost)
            device.loseCommand(list, 1);
        else
            device.loseAnswer(list, 1);
        pointAt(device.port());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("VIZIZI_E2E_WALK"), QStringLiteral("files"));
        environment.insert(QStringLiteral("VIZIZI_E2E_FILES"), names.join(QLatin1Char('|')));
        environment.insert(QStringLiteral("VIZIZI_E2E_WATCH_MS"), QStringLiteral("10000"));
        Run const result = runWith(environment, {m_folder + QStringLiteral("/program"), QStringLiteral("--program")});
        QList<qint64> const at = device.arrivals(list);
        QByteArray const times = listed(at);
        QFile account(
            shotPath(QStringLiteral("files-%1.txt").arg(commandLost ? QLatin1String("command") : QLatin1String("byte"))));
        if (account.open(QIODevice::WriteOnly | QIODevice::Truncate))
            account.write(result.err + "\nlist read arrived at (ms): " + times + "\nreceived:\n"
                          + device.arrived().join("\n"));
        account.close();
        QMap<QString, QString> const seen = reports(result.err);
        QStringList const totals = seen.value(QStringLiteral("totals")).split(QLatin1Char('|'));
        qInfo("the list read arrived at %s ms; the count shown in turn: %s", times.constData(),
              qPrintable(seen.value(QStringLiteral("totals"))));
        QVERIFY2(result.finished && result.exitCode == 0, result.err.constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        QVERIFY2(at.size() >= 2, times.constData());
        QCOMPARE(seen.value(QStringLiteral("listed")), QStringLiteral("yes"));
        QCOMPARE(totals.last(), QString::number(names.size()));
        QVERIFY2(!totals.contains(QStringLiteral("0")), qPrintable(seen.value(QStringLiteral("totals"))));
    }

    // The NTRIP client of the tools page started, sending the receiver's
    // position to a caster on 127.0.0.1 every second, at a receiver that
    // answers in 300 to 900 ms as over a radio link, and loses on the line
    // the tenth "$GET,MSG,GGA", or a byte of the answer to it (its checksum
    // fails, the program drops it): the receiver's pace is known by then,
    // even where a busy machine kept the program from timing the first
    // answers (a loss before that costs a time-out of its own). The caster sends corrections every
    // second once it took the client in, and the program hands them to the
    // receiver in "$SCOR," frames, which it takes without a word. After the
    // loss the receiver is asked for its position about once a second again
    // (the median spacing at most 1.2 s), until it goes after twenty more
    // requests (or after 12 s without one), and from the first position
    // after the loss on, the caster gets one at least every 1.6 s of the
    // program's own time: the second of the period and the 600 ms by which
    // the receiver's answers may differ. The receiver got the corrections whole and in order, all
    // that the caster sent up to two of their seconds before it went.
    void ntripAfterALoss_data()
    {
        QTest::addColumn<bool>("commandLost");
        QTest::newRow("command lost") << true;
        QTest::newRow("a byte of the answer lost") << false;
    }

    void ntripAfterALoss()
    {
        QFETCH(bool, commandLost);
        QByteArray const gga = "$GET,MSG,GGA";
        int const lostOne = 10;
        int const again = 20;
        qint64 const bound = 3000;
        qint64 const spacing = 1200;
        qint64 const upload = 1600;
        qint64 const silence = 12000;
        qint64 const correctionsAge = 2000;
        support::SlowReceiver device(300, 900);
        device.trackPosition("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
        if (commandLost)
            device.loseCommand(gga, lostOne);
        else
            device.loseAnswer(gga, lostOne);
        // The caster: its source table for the section's look at it, then
        // the stream.
        support::ScriptedCaster caster;
        QByteArray const table = "STR;MP;Here;RTCM 3.2;1004(1);2;GPS;NET;DEU;50.12;8.68;1;0;sNTRIP;none;B;N;9600;\r\n"
                                 "ENDSOURCETABLE\r\n";
        caster.addAnswer("HTTP/1.1 200 OK\r\nServer: scripted\r\nContent-Type: gnss/sourcetable\r\nContent-Length: "
                             + QByteArray::number(table.size()) + "\r\n\r\n" + table,
                         true);
        caster.addAnswer("ICY 200 OK\r\n\r\n");
        e2e::CorrectionStream corrections(caster, "MP", [&device] { return device.now(); });
        pointAt(device.port());
        {
            // The client's section open, its caster and choices stored, for
            // a Razero receiver.
            settings::Collection collection(m_programFolder->settingsPath());
            auto& client = collection.receiver().razero().tools().ntripClient();
            client.expanded().setValue(true);
            client.host().setValue(QStringLiteral("127.0.0.1"));
            client.port().setValue(caster.port());
            client.mountPoint().setValue(QStringLiteral("MP"));
            client.nmea().enable().setValue(true);
            // Every second.
            client.nmea().period().setValue(1);
            client.receiver().setValue(1);
            collection.sync();
        }
        // The positions the caster got, in ms of the receiver's clock; the
        // receiver goes once it was asked `again` times after the loss, or
        // asked nothing for `silence`.
        QList<qint64> uploaded;
        // A loaded machine keeps the program waiting for a processor, or holds
        // the receiver up; the spans between positions are the program's own,
        // without either.
        int const every = 10;
        e2e::ProcessorWaits waits(QStringLiteral("program"), every);
        m_waits = &waits;
        GoesAfterLoss end(device, gga, lostOne, again, silence, every, [&] {
            waits.sample(device.now());
            while (caster.afterRequest().count("$GPGGA,") > uploaded.size())
                uploaded.append(device.now());
        });

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("VIZIZI_E2E_WALK"), QStringLiteral("ntrip"));
        Run const result = runWith(environment, {m_folder + QStringLiteral("/program"), QStringLiteral("--program")});
        end.stop();
        m_waits = nullptr;
        qint64 const gone = end.gone();
        QList<qint64> const at = device.arrivals(gga);
        QByteArray const times = listed(at);
        QByteArray const sent = listed(uploaded);
        QByteArray const account = "GGA asked at (ms): " + times + "\npositions at the caster at (ms): " + sent
                                   + "\ncorrections: " + QByteArray::number(corrections.blocks()) + " blocks, "
                                   + QByteArray::number(corrections.sent().size()) + " bytes sent; "
                                   + QByteArray::number(device.corrections()) + " frames, "
                                   + QByteArray::number(device.correctionData().size()) + " bytes taken, "
                                   + QByteArray::number(device.spoiledCorrections()) + " frames spoiled";
        QFile file(shotPath(
            QStringLiteral("ntrip-%1.txt").arg(commandLost ? QLatin1String("command") : QLatin1String("byte"))));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(result.err + '\n' + account + "\nthe receiver went at " + QByteArray::number(gone)
                       + "\nreceived:\n" + device.arrived().join("\n"));
        file.close();
        QVERIFY2(result.finished && result.exitCode == 0, result.err.constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        QVERIFY2(at.size() >= lostOne && gone >= 0, account.constData());
        QVERIFY2(!caster.requests().isEmpty() && caster.requests().last().startsWith("GET /MP "),
                 caster.requests().join("\n").constData());

        // From the loss to the receiver's going: the requests.
        qint64 const lost = at.at(lostOne - 1);
        qsizetype const after = at.size() - lostOne;
        qint64 const first = (after > 0 ? at.at(lostOne) : gone) - lost;
        QList<qint64> spacings;
        for (qsizetype i = lostOne + 1; i < at.size(); ++i)
            spacings.append(at.at(i) - at.at(i - 1));
        std::sort(spacings.begin(), spacings.end());
        qint64 const median = spacings.isEmpty() ? -1 : spacings.at(spacings.size() / 2);
        // The positions at the caster: the gap the loss made, and the
        // longest from the first position after it on, the answer to the
        // request asked after the loss (one asked before may still be
        // answered as the lost one goes).
        qint64 const askedAgain = after > 0 ? at.at(lostOne) : lost;
        auto const next = std::find_if(uploaded.cbegin(), uploaded.cend(), [askedAgain](qint64 t) { return t > askedAgain; });
        qint64 const across = next == uploaded.cend() || next == uploaded.cbegin() ? -1 : *next - *(next - 1);
        qint64 longest = 0;
        qsizetype const since = next - uploaded.cbegin();
        for (qsizetype i = since + 1; i < uploaded.size(); ++i)
            longest = std::max(longest, uploaded.at(i) - uploaded.at(i - 1) - waits.between(uploaded.at(i - 1), uploaded.at(i)));
        qInfo("GGA lost at %lld ms; asked again %lld times before the receiver went %lld ms after the loss, the first "
              "%lld ms after it, %lld ms the median spacing; %lld positions at the caster after the loss, %lld ms "
              "apart across the loss, then at most %lld ms apart (the program's own time, %lld ms the machine "
              "took)",
              lost, qlonglong(after), gone - lost, after > 0 ? first : -1LL, median,
              qlonglong(uploaded.size() - since), across, longest, waits.between(lost, gone));
        QVERIFY2(first <= bound, account.constData());
        QVERIFY2(after >= again, account.constData());
        QVERIFY2(median >= 0 && median <= spacing, account.constData());
        QVERIFY2(uploaded.size() - since >= again - 1, account.constData());
        // A position is seen at the first look after it came, which may come
        // up to two intervals late before the receiver counts as held up.
        QVERIFY2(longest <= upload + 2 * every, account.constData());
        // The corrections: whole frames, in order, none missing.
        QByteArray const taken = device.correctionData();
        qInfo("the receiver took %lld correction frames, %lld of the %lld bytes the caster sent",
              qlonglong(device.corrections()), qlonglong(taken.size()), qlonglong(corrections.sent().size()));
        QCOMPARE(device.spoiledCorrections(), 0);
        QVERIFY2(corrections.sent().startsWith(taken), account.constData());
        QVERIFY2(taken.size() >= corrections.sentBy(gone - correctionsAge) && !taken.isEmpty(), account.constData());
    }

    // The two tools of the tools page that follow the receiver's position,
    // the scatter plot and the distance to last, started at a receiver that
    // answers in 300 to 900 ms as over a radio link, and left running for
    // three minutes. Each asks for the position every second; one request
    // of it is at the receiver at a time and its answer serves both: the
    // receiver is asked about once a second (the median spacing at most
    // 1.2 s), never has more than one request of the position nor more than
    // four commands waiting, and so no answer waits longer than four of its
    // answers take. Neither tool is interrupted by a time-out.
    void twoToolsAtASlowReceiver()
    {
        QByteArray const gga = "$GET,MSG,GGA";
        qint64 const watchMs = 180000;
        qsizetype const mostWaiting = 4;
        qint64 const spacing = 1200;
        support::SlowReceiver device(300, 900);
        device.trackPosition("GPGGA,123519,4807.038,N,01131.000,E,4,08,0.9,545.4,M,46.9,M,1.0,0001");
        pointAt(device.port());
        {
            // The distance to last's section open.
            settings::Collection collection(m_programFolder->settingsPath());
            collection.receiver().razero().tools().distToLast().expanded().setValue(true);
            collection.sync();
        }
        // From the first request of the position on: how many requests of
        // it wait at the receiver after 20 s, 1, 2 and 3 minutes; then the
        // receiver goes.
        QList<qint64> const looks{20000, 60000, 120000, watchMs};
        QList<qsizetype> piled;
        qint64 gone = -1;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &device, [&] {
            QList<qint64> const at = device.arrivals(gga);
            if (at.isEmpty() || gone >= 0)
                return;
            qint64 const since = device.now() - at.first();
            while (piled.size() < looks.size() && since >= looks.at(piled.size()))
                piled.append(device.waitingOf(gga));
            if (since >= watchMs) {
                gone = device.now();
                device.close();
            }
        });
        watch.start(20);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("VIZIZI_E2E_WALK"), QStringLiteral("tools"));
        // In the walk's own time, which a loaded machine stretches already.
        environment.insert(QStringLiteral("VIZIZI_E2E_WATCH_MS"), QString::number(watchMs + 60000));
        Run const result = runWith(environment, {m_folder + QStringLiteral("/program"), QStringLiteral("--program")});
        watch.stop();
        QList<qint64> const at = device.arrivals(gga);
        QList<qint64> spacings;
        for (qsizetype i = 1; i < at.size(); ++i)
            spacings.append(at.at(i) - at.at(i - 1));
        std::sort(spacings.begin(), spacings.end());
        qint64 const median = spacings.isEmpty() ? -1 : spacings.at(spacings.size() / 2);
        QByteArrayList waitingAfter;
        for (qsizetype i = 0; i < piled.size(); ++i)
            waitingAfter.append(QByteArray::number(looks.at(i) / 1000) + " s: " + QByteArray::number(piled.at(i)));
        QByteArray const waitingAt = waitingAfter.join(", ");
        QByteArrayList statuses;
        for (QByteArray const& line : result.err.split('\n')) {
            if (line.startsWith("e2e status="))
                statuses.append(line.mid(11));
        }
        QByteArray const account = "GGA asked at (ms): " + listed(at) + "\nGGA waiting at the receiver after " + waitingAt
                                   + "\nthe receiver went at " + QByteArray::number(gone) + "\nthe status line showed: "
                                   + statuses.join(" | ");
        QFile file(shotPath(QStringLiteral("tools-slow-receiver.txt")));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(result.err + '\n' + account + "\nreceived:\n" + device.arrived().join("\n"));
        file.close();
        qInfo("GGA asked %lld times in %lld ms, %lld ms the median spacing; at most %lld requests of it and %lld "
              "commands waited at the receiver at once, GGA waiting after %s; the longest wait for an answer %lld ms "
              "(%s), the longest answer %lld ms",
              qlonglong(at.size()), gone < 0 || at.isEmpty() ? -1LL : gone - at.first(), median,
              qlonglong(device.mostOf(gga)), qlonglong(device.mostWaiting()), waitingAt.constData(),
              device.longestWait(), device.longestWaited().constData(), device.longestService());
        QVERIFY2(result.finished && result.exitCode == 0, result.err.constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        QVERIFY2(gone >= 0, account.constData());
        QVERIFY2(!statuses.contains(QByteArray("Interrupted by timeout")), account.constData());
        QVERIFY2(device.mostOf(gga) == 1, account.constData());
        QVERIFY2(device.mostWaiting() <= mostWaiting, account.constData());
        QVERIFY2(median >= 0 && median <= spacing, account.constData());
        QVERIFY2(device.longestWait() <= mostWaiting * device.longestService(), account.constData());
    }

    // The receiver parameters page, its status sections open, at a receiver
    // that answers in 20 to 80 ms and holds its message outputs, whose every
    // answer to the read of the ports table ("$PORTS$GET,MSG,LIST") loses a
    // byte on the way back (its checksum fails, the program drops it). For a
    // minute from the first read of the table, the page's position
    // ("$GET,MSG,GGA") is still asked about once a second (the median
    // spacing at most 1.2 s) and never 3 s apart, and the table is asked
    // again at the pace of the time-outs, never 6 s apart: the longest
    // time-out of a silence twice. The spans are the program's own, as in
    // the rows above.
    void parametersWithThePortsTableCut()
    {
        QByteArray const gga = "$GET,MSG,GGA";
        QByteArray const table = "$PORTS$GET,MSG,LIST";
        qint64 const watchMs = 60000;
        qint64 const spacing = 1200;
        qint64 const positionGap = 3000;
        qint64 const tableGap = 6000;
        support::SlowReceiver device(20, 80);
        device.holdOutputs({"COM1", "COM2", "COM3", "BT", "WEB"}, {"GGA", "VTG", "GLL", "ZDA", "GSA", "GSV", "RMC", "PRF"});
        device.loseAnswers(table, 1);
        pointAt(device.port());
        {
            // The sections of the page that read a status while open:
            // battery, Bluetooth, TCP, Wi-Fi and Ethernet.
            settings::Collection collection(m_programFolder->settingsPath());
            for (int const block : {1, 2, 6, 7, 8})
                collection.receiver().razero().params().expanded(block).expanded().setValue(true);
            collection.sync();
        }
        // A loaded machine keeps the program waiting for a processor, or holds
        // the receiver up; the spans below are the program's own, without
        // either.
        e2e::ProcessorWaits waits(QStringLiteral("program"), 20);
        m_waits = &waits;
        // A minute from the first read of the table; then the receiver goes.
        qint64 gone = -1;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &device, [&] {
            waits.sample(device.now());
            QList<qint64> const at = device.arrivals(table);
            if (gone < 0 && !at.isEmpty() && device.now() - at.first() >= watchMs) {
                gone = device.now();
                device.close();
            }
        });
        watch.start(20);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("VIZIZI_E2E_WALK"), QStringLiteral("parameters"));
        Run const result = runWith(environment, {m_folder + QStringLiteral("/program"), QStringLiteral("--program")});
        watch.stop();
        m_waits = nullptr;
        auto const own = [&](qint64 from, qint64 to) { return to - from - waits.between(from, to); };
        QList<qint64> const tables = device.arrivals(table);
        qint64 const from = tables.isEmpty() ? -1 : tables.first();
        QList<qint64> positions;
        for (qint64 const each : device.arrivals(gga)) {
            if (each >= from)
                positions.append(each);
        }
        // The gaps between the requests, and from the first read of the table
        // to the first and from the last to the receiver's going.
        auto const gaps = [from, gone, &own](QList<qint64> const& times) {
            QList<qint64> all;
            qint64 last = from;
            for (qint64 const each : times) {
                all.append(own(last, each));
                last = each;
            }
            all.append(own(last, gone));
            std::sort(all.begin(), all.end());
            return all;
        };
        QByteArray const account = "GGA asked at (ms): " + listed(positions) + "\nthe table asked at (ms): "
                                   + listed(tables) + "\nthe receiver went at " + QByteArray::number(gone);
        QFile file(shotPath(QStringLiteral("parameters-table-cut.txt")));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(result.err + '\n' + account + "\nreceived:\n" + arrivedFrom(device, 0));
        file.close();
        QVERIFY2(result.finished && result.exitCode == 0, result.err.constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        QVERIFY2(gone >= 0 && positions.size() >= 2, account.constData());
        QList<qint64> const positionGaps = gaps(positions);
        QList<qint64> const tableGaps = gaps(tables.mid(1));
        // The spacing of the requests themselves.
        QList<qint64> spaced;
        for (qsizetype i = 1; i < positions.size(); ++i)
            spaced.append(own(positions.at(i - 1), positions.at(i)));
        std::sort(spaced.begin(), spaced.end());
        qint64 const median = spaced.at(spaced.size() / 2);
        qInfo("in %lld ms from the first read of the ports table: GGA asked %lld times, %lld ms the median spacing, "
              "at most %lld ms apart; the table asked %lld times, at most %lld ms apart (the program's own time, "
              "%lld ms the machine took)",
              gone - from, qlonglong(positions.size()), median, positionGaps.last(), qlonglong(tables.size()),
              tableGaps.last(), waits.between(from, gone));
        QVERIFY2(median <= spacing, account.constData());
        QVERIFY2(positionGaps.last() <= positionGap, account.constData());
        QVERIFY2(tableGaps.last() <= tableGap, account.constData());
    }

    // The receiver parameters page at a receiver that answers in 20 to
    // 80 ms, then turns deaf for 12 s with the link up (it drops what it
    // has and what it gets), then listens again; with the machine's other
    // processors kept busy, or not. The program finds out: the first
    // command reaches the receiver within 3 s of its listening again, and
    // the page's position, read every second ("$GET,MSG,GGA"), is asked
    // again within 3 s and a period; the receiver goes once it was asked
    // for it five more times, or after 15 s.
    void parametersAfterADeafReceiver_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::newRow("machine free") << false;
        QTest::newRow("machine busy") << true;
    }

    void parametersAfterADeafReceiver()
    {
        QFETCH(bool, busy);
        QByteArray const gga = "$GET,MSG,GGA";
        int const before = 3;
        int const deafMs = 12000;
        int const again = 5;
        qint64 const bound = 3000;
        qint64 const period = 1000;
        qint64 const wait = 15000;
        support::SlowReceiver device(20, 80);
        pointAt(device.port());
        // The receiver turns deaf once the page read its position `before`
        // times; it goes once asked `again` times after listening again,
        // or after `wait`.
        qint64 gone = -1;
        qint64 deaf = -1;
        // A loaded machine keeps the program waiting for a processor, or holds
        // the receiver up; the spans below are the program's own, without
        // either.
        e2e::ProcessorWaits waits(QStringLiteral("program"), 20);
        m_waits = &waits;
        QTimer end;
        connect(&end, &QTimer::timeout, &device, [&] {
            waits.sample(device.now());
            QList<qint64> const at = device.arrivals(gga);
            if (deaf < 0 && at.size() >= before) {
                deaf = device.now();
                device.deafen(deafMs);
            }
            qint64 const listening = device.listensAgainAt();
            if (gone >= 0 || deaf < 0 || device.now() < listening)
                return;
            auto const since = std::count_if(at.cbegin(), at.cend(), [listening](qint64 t) { return t >= listening; });
            if (since >= again || device.now() - listening >= wait) {
                gone = device.now();
                device.close();
            }
        });
        end.start(20);
        // Spinning on every processor but one this test may run on while the
        // program runs.
        std::atomic_bool spinning{busy};
        std::vector<std::thread> spinners;
        unsigned const others = std::max(1u, usableProcessors()) - 1;
        for (unsigned i = 0; busy && i < others; ++i)
            spinners.emplace_back([&spinning] {
                while (spinning.load(std::memory_order_relaxed)) {
                }
            });

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("VIZIZI_E2E_WALK"), QStringLiteral("parameters"));
        Run const result = runWith(environment, {m_folder + QStringLiteral("/program"), QStringLiteral("--program")});
        spinning = false;
        for (std::thread& spinner : spinners)
            spinner.join();
        end.stop();
        m_waits = nullptr;
        auto const own = [&](qint64 from, qint64 to) { return to - from - waits.between(from, to); };
        qint64 const listening = device.listensAgainAt();
        QList<qint64> const at = device.arrivals(gga);
        QByteArray const times = listed(at);
        QByteArray const account = "GGA asked at (ms): " + times + "\ndeaf at " + QByteArray::number(deaf)
                                   + ", listening again at " + QByteArray::number(listening) + ", gone at "
                                   + QByteArray::number(gone);
        QFile file(shotPath(
            QStringLiteral("parameters-deaf-%1.txt").arg(busy ? QLatin1String("busy") : QLatin1String("free"))));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(result.err + '\n' + account + "\nreceived from the spell on:\n" + arrivedFrom(device, deaf));
        file.close();
        QVERIFY2(result.finished && result.exitCode == 0, result.err.constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        QVERIFY2(deaf >= 0 && gone >= 0, account.constData());

        // The first command, and the first read of the position, after the
        // receiver listens again.
        qint64 const firstCommand = device.firstArrivalFrom(listening);
        auto const read = std::find_if(at.cbegin(), at.cend(), [listening](qint64 t) { return t >= listening; });
        qint64 const firstRead = read == at.cend() ? -1 : own(listening, *read);
        qsizetype const readsAfter = at.cend() - read;
        qInfo("deaf for %d ms from %lld ms; after it listened again the first command came %lld ms later, the first "
              "read of the position %lld ms later; %lld reads of it before the receiver went %lld ms after (the "
              "program's own time, %lld ms the machine took)",
              deafMs, deaf, firstCommand < 0 ? -1LL : own(listening, firstCommand), firstRead, qlonglong(readsAfter),
              gone - listening, waits.between(listening, gone));
        QVERIFY2(firstCommand >= 0 && own(listening, firstCommand) <= bound, account.constData());
        QVERIFY2(firstRead >= 0 && firstRead <= bound + period, account.constData());
        QVERIFY2(readsAfter >= again, account.constData());
    }

    // A modem walked as a user does, inside the real program: a frequency
    // changed and saved reaches the modem byte for byte, a reboot is
    // followed by the reconnection, Russian, a dropped line and a
    // reconnection, and the pages again in Russian.
    void modemWalk()
    {
        if (!QFile::exists(QStringLiteral(":/main/Qml/RazeroModem.qml")))
            QSKIP("the modem's pages are not part of the program yet");
        QByteArray const list = "ost,mdm,par:cfg,list\r\n";
        QByteArray const rx = "ost,mdm,par:uhf,rx,440\r\n";
        QByteArray const save = "ost,mdm,par:cfg,save\r\n";
        QByteArray const restart = "ost,mdm,par:cfg,restart\r\n";
        QByteArray const configuration =
            "inf,id  M-9\t\nadc,rssi  -71\t\nuhf,ser  S-123\t\nuhf,srev  B\t\nuhf,pwr  H\t\nuhf,mode  DUPLEX\t\n"
            "uhf,prt  TRIMTALK\t\nuhf,sbaud  115200\t\nuhf,baud  9600\t\nuhf,rx  %1 MHz\t\nuhf,tx  433.125 MHz\t\n"
            "uhf,flow  410\t\nuhf,fupp  470\t\nuhf,supply  on\t\nblt,mode  slave\t\nblt,passphrase  RZ-M1\t\n"
            "blt,pin  1234\t\nblt,destname  base\t\nnet,wlan,mode  ap\t\nnet,wlan,ap,ssid  rz\t\n"
            "net,wlan,ap,passphrase  oldpass\t\nnet,wlan,auth  wpa2\t\nroute,rx  rs\t\nroute,tx  bt\t\n"
            "led,status  wifi\r\n";
        support::ScriptedPeer peer;
        peer.actAsRazeroModem();
        peer.answerOnce(list, QByteArray(configuration).replace("%1", "433.125"));
        peer.answer(list, QByteArray(configuration).replace("%1", "440"));
        peer.answer(rx, "PROGRAMMED OK\r\n");
        peer.answer(save, "PROGRAMMED OK\r\n");
        peer.closeOn("BYE");
        pointAt(peer.port());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("VIZIZI_E2E_WALK"), QStringLiteral("modem"));
        environment.insert(QStringLiteral("VIZIZI_E2E_SHOTS"), shotPath(QString()).chopped(1));
        Run const result =
            runWith(environment, {m_folder + QStringLiteral("/program"), QStringLiteral("--program")});
        QFile account(shotPath(QStringLiteral("modem-walk.txt")));
        if (account.open(QIODevice::WriteOnly | QIODevice::Truncate))
            account.write(result.err + "\nreceived:\n" + peer.history());
        account.close();
        QVERIFY2(result.finished && result.exitCode == 0, result.err.constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        // The texts of the last page drawn in the program's own font.
        QVERIFY2(result.err.contains("e2e fonts=Roboto\n"), result.err.constData());

        QByteArray const sent = peer.history();
        QCOMPARE(sent.count(rx), 1);
        QCOMPARE(sent.count(save), 1);
        QVERIFY(sent.indexOf(rx) < sent.indexOf(save));
        QVERIFY(sent.indexOf(save) < sent.indexOf(list, sent.indexOf(save)));
        QCOMPARE(sent.count(restart), 1);
        QVERIFY(sent.indexOf("+++" + restart) >= 0);
        QCOMPARE(sent.count("BYE"), 1);
        // Reopened after the reboot, and by the user after the drop: once, or
        // once more after a search the machine held up.
        QVERIFY2(searchedAgain(result.err) <= 1, result.err.constData());
        QCOMPARE(peer.connections(), 3 + searchedAgain(result.err));
        for (QString const& page : {QStringLiteral("receiverparams"), QStringLiteral("terminal"), QStringLiteral("tools")}) {
            for (QString const& language : {QStringLiteral("en"), QStringLiteral("ru")}) {
                QString const shot = shotPath(QStringLiteral("modem-%1-%2.png").arg(page, language));
                QVERIFY2(QFileInfo(shot).size() > 0, qPrintable(shot));
            }
        }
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
    // A modem slow to confirm command mode, each answer 500 ms after its
    // request: the search probes it, and the modem's answer to the probe
    // comes after its confirmation. The window still shows its identity,
    // read on the connection.
    void slowModem()
    {
        support::ModemPeer modem;
        modem.config = { { "inf,id", "M-9" }, { "inf,model", "RZ-UHF" }, { "uhf,pwr", "H" } };
        modem.latencyMs = 500;
        pointAt(modem.port());
        Run const result = run({ QStringLiteral("Current connection"), QStringLiteral("Modem Info"),
                                 QStringLiteral("M-9"), QStringLiteral("RZ-UHF") },
                               QString(), false);
        QVERIFY2(result.finished && result.exitCode == 0,
                 (modem.received.join(" | ") + "\n" + result.err).constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        qInfo() << "the slow modem received" << modem.received;
    }

    // The terminal mode, switched on beforehand: a device that streams NMEA
    // and answers nothing is taken as it is, without a device search. The
    // tool bar shows the mode's two pages, the window has no page set of the
    // mode yet and warns about nothing, and the device hears nothing: no
    // search, no question about the receiver's identity.
    void terminalMode()
    {
        support::ScriptedPeer peer;
        pointAt(peer.port());
        {
            settings::Collection collection(m_programFolder->settingsPath());
            collection.common().terminalMode().setValue(true);
            collection.sync();
        }
        QTimer stream;
        connect(&stream, &QTimer::timeout, &peer, [&peer] {
            if (peer.connected())
                peer.write("$GPGGA,092750.000,5321.6802,N,00630.3372,W,4,12,0.63,61.7,M,55.2,M,1.0,0001*61\r\n");
        });
        stream.start(100);

        Run const result = run({QStringLiteral("Current connection")}, QString(), false);
        QMap<QString, QString> const seen = reports(result.err);
        QVERIFY2(result.finished && result.exitCode == 0, result.err.constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        QCOMPARE(seen.value(QStringLiteral("pages")), QStringLiteral("Connect,Terminal,Satellites,Menu"));
        QVERIFY(!result.err.contains("A suitable receiver was not found"));
        QVERIFY(peer.connections() >= 1);
        QCOMPARE(peer.received(), QByteArray());
    }

    // The terminal mode walked twice round its pages and the connection and
    // menu pages, on the desktop and in portrait, with a receiver or a modem
    // stored as the device kind: the device, which streams NMEA at 1 Hz,
    // hears exactly the commands typed and nothing else; the satellites
    // page shows the satellites of its GSV sentences in the table and on
    // the sky plot; nothing reports an unknown receiver.
    void terminalModeWalk_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("portrait");
        QTest::newRow("receiver stored, desktop") << 0 << false;
        QTest::newRow("modem stored, desktop") << 1 << false;
        QTest::newRow("receiver stored, portrait") << 0 << true;
        QTest::newRow("modem stored, portrait") << 1 << true;
    }

    void terminalModeWalk()
    {
        QFETCH(int, kind);
        QFETCH(bool, portrait);
        support::ScriptedPeer peer;
        pointAt(peer.port());
        {
            settings::Collection collection(m_programFolder->settingsPath());
            collection.common().terminalMode().setValue(true);
            collection.connection().receiverProtocol().last().setValue(kind);
            collection.sync();
        }
        // Six satellites: five GPS in two sentences, one GLONASS.
        QByteArray epoch;
        for (char const* sentence : {"GPGGA,092750.000,5321.6802,N,00630.3372,W,1,06,0.63,61.7,M,55.2,M,,",
                                     "GPGSA,A,3,05,02,14,,,,,,,,,,1.80,0.90,1.50",
                                     "GPGSV,2,1,05,05,40,083,46,02,17,308,41,12,07,344,,14,22,228,45",
                                     "GPGSV,2,2,05,29,05,010,30", "GLGSV,1,1,01,65,35,290,38",
                                     "GPRMC,092750.000,A,5321.6802,N,00630.3372,W,0.02,31.66,280511,,,A",
                                     "GPVTG,054.7,T,034.4,M,005.5,N,010.2,K"})
            epoch += support::ScriptedPeer::framed(sentence);
        QTimer stream;
        connect(&stream, &QTimer::timeout, &peer, [&peer, &epoch] {
            if (peer.connected())
                peer.write(epoch);
        });
        stream.start(1000);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("VIZIZI_E2E_WALK"), QStringLiteral("terminalMode"));
        environment.insert(QStringLiteral("VIZIZI_E2E_SATELLITES"), QStringLiteral("6"));
        environment.insert(QStringLiteral("VIZIZI_E2E_SHOTS"), shotPath(QString()).chopped(1));
        if (portrait)
            environment.insert(QStringLiteral("VIZIZI_E2E_PORTRAIT"), QStringLiteral("1"));
        Run const result = runWith(environment, {m_folder + QStringLiteral("/program"), QStringLiteral("--program")},
                                   runBoundMs, portrait ? QStringLiteral("720x1280") : QStringLiteral("1920x1080"));
        // The program's own account of the walk, beside the screenshots.
        QFile account(shotPath(QStringLiteral("terminal-mode-walk-%1-%2.txt")
                                   .arg(kind)
                                   .arg(portrait ? QStringLiteral("portrait") : QStringLiteral("desktop"))));
        if (account.open(QIODevice::WriteOnly | QIODevice::Truncate))
            account.write(result.err + "\nreceived:\n" + peer.history());
        account.close();
        QVERIFY2(result.finished && result.exitCode == 0, (result.err + "\nreceived:\n" + peer.history()).constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        // The texts of the last page drawn in the program's own font.
        QVERIFY2(result.err.contains("e2e fonts=Roboto\n"), result.err.constData());
        QVERIFY2(!result.err.contains("unknown receiver"), result.err.constData());
        QVERIFY(!result.err.contains("A suitable receiver was not found"));
        QCOMPARE(peer.connections(), 1);
        // The terminal's line end: CR LF.
        QCOMPARE(peer.history(), QByteArray("TYPED-1\r\nTYPED-2\r\n"));
    }

    // The terminal mode's terminal page through a flood from a device that
    // hands out its lines a few bytes at a time: the program's memory in use
    // grows by at most 40 MB while the flood runs and after it. The least
    // growth of up to three runs counts: a run that the machine's other work
    // disturbs is run again.
    void terminalFlood()
    {
        constexpr qint64 bound = 40LL * 1024 * 1024;
        constexpr qint64 volume = 8LL * 1000 * 1000;
        QByteArray lines;
        for (int i = 0; lines.size() < 1024 * 1024; ++i)
            lines += support::ScriptedPeer::framed("GPGGA," + QByteArray::number(100000 + i)
                                                   + ".00,5546.3381,N,03737.1824,E,4,24,0.6,152.301,M,14.212,M,1.0,0001");
        qint64 least = -1;
        QByteArray accounts;
        for (int run = 0; run < 3 && (least < 0 || least > bound); ++run) {
            support::ScriptedPeer peer;
            pointAt(peer.port());
            {
                settings::Collection collection(m_programFolder->settingsPath());
                collection.common().terminalMode().setValue(true);
                collection.sync();
            }
            // On "FLOOD": the lines cut at random places into pieces of 1 to
            // 40 bytes, each in a segment of its own, a few hundred a turn,
            // then the last line.
            QRandomGenerator random(72);
            qint64 sent = -1;
            QTimer stream;
            connect(&stream, &QTimer::timeout, &peer, [&] {
                if (!peer.connected() || sent >= volume)
                    return;
                if (sent < 0) {
                    if (!peer.received().contains("FLOOD\r\n"))
                        return;
                    sent = 0;
                }
                if (peer.bytesToWrite() > 1024 * 1024)
                    return;
                for (int i = 0; i < 256 && sent < volume; ++i) {
                    qsizetype const at = sent % lines.size();
                    QByteArray const piece = lines.mid(at, random.bounded(1, 41));
                    peer.writeSegment(piece);
                    sent += piece.size();
                }
                if (sent >= volume)
                    peer.write("\r\nFLOOD-END\r\n");
            });
            stream.start(0);

            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
            environment.insert(QStringLiteral("VIZIZI_E2E_WALK"), QStringLiteral("terminalFlood"));
            Run const result =
                runWith(environment, {m_folder + QStringLiteral("/program"), QStringLiteral("--program")});
            QVERIFY2(result.finished && result.exitCode == 0, result.err.constData());
            QVERIFY2(!warned(result.err), result.err.constData());
            QMap<QString, QString> const seen = reports(result.err);
            qint64 const before = seen.value(QStringLiteral("memoryBefore")).toLongLong();
            qint64 const most = qMax(seen.value(QStringLiteral("memoryPeak")).toLongLong(),
                                     seen.value(QStringLiteral("memoryAfter")).toLongLong());
            QVERIFY2(before > 0 && most > 0, result.err.constData());
            qint64 const growth = most - before;
            least = least < 0 ? growth : qMin(least, growth);
            accounts += "run " + QByteArray::number(run + 1) + ": before " + seen.value("memoryBefore").toLatin1()
                        + ", peak " + seen.value("memoryPeak").toLatin1() + ", after "
                        + seen.value("memoryAfter").toLatin1() + "\n";
        }
        qInfo().noquote() << accounts;
        QVERIFY2(least <= bound, accounts.constData());
    }

    // A first start: nothing stored, not even a window size. The connection
    // page waits for the user with nothing on the status line, and its
    // panel titles show whole at the default window size, in English and
    // in Russian.
    void firstStart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("English") << QString()
                                 << QStringList{QStringLiteral("New connection"), QStringLiteral("Last connection"),
                                                QStringLiteral("Recent connections"), QStringLiteral("Receiver Info")};
        QTest::newRow("Russian") << QStringLiteral("ru")
                                 << QStringList{QStringLiteral("Новое соединение"),
                                                QStringLiteral("Последнее соединение"),
                                                QStringLiteral("Недавние соединения"),
                                                QStringLiteral("Информация о приемнике")};
    }

    void firstStart()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, titles);
        if (!language.isEmpty()) {
            settings::Collection collection(m_programFolder->settingsPath());
            collection.common().language().setValue(language);
            collection.sync();
        }
        QString const shot = shotPath(QStringLiteral("first-start-%1.png").arg(language.isEmpty() ? "en" : language));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        environment.insert(QStringLiteral("VIZIZI_E2E_EXPECT"), titles.join(QLatin1Char('|')));
        environment.insert(QStringLiteral("VIZIZI_E2E_FIT"), titles.join(QLatin1Char('|')));
        environment.insert(QStringLiteral("VIZIZI_E2E_SHOT"), shot);
        environment.insert(QStringLiteral("VIZIZI_E2E_SETTLE_MS"), QStringLiteral("1500"));
        Run const result = runWith(environment, {m_folder + QStringLiteral("/program"), QStringLiteral("--program")});
        QMap<QString, QString> const seen = reports(result.err);
        QVERIFY2(result.finished && result.exitCode == 0, result.err.constData());
        QVERIFY2(!warned(result.err), result.err.constData());
        QCOMPARE(seen.value(QStringLiteral("status")), QStringLiteral("message:"));
        QCOMPARE(seen.value(QStringLiteral("geometry")).section(QLatin1Char(','), 2), QStringLiteral("1024,768"));
        for (QString const& title : titles)
            QCOMPARE(seen.value(QStringLiteral("fit:") + title), QStringLiteral("ok"));
        QCOMPARE(seen.value(QStringLiteral("font")), QStringLiteral("Roboto"));
        QString const log = QString::fromUtf8(readAll(m_folder + QStringLiteral("/log.txt")));
        QVERIFY2(log.contains(QStringLiteral("no last connection to open")), qPrintable(log));
    }

    // Installed where its user may not write: the program, then the same
    // start-up watched from inside, run as an unprivileged user from a
    // folder owned by root. The font comes with the program; the log, the
    // crash report with its log copy and the scripts folder are in the one
    // per-user folder named by organisation and application, readable by
    // that user only; nothing lands beside the program.
    void unprivilegedInstall()
    {
        passwd const* const nobody = ::getpwnam("nobody");
        if (::geteuid() != 0 || nobody == nullptr || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("needs root, the user nobody and setpriv to run the program as another user");
        // Under /tmp, which every user may reach, whatever TMPDIR says.
        QTemporaryDir base(QStringLiteral("/tmp/vizizi-e2e-XXXXXX"));
        QVERIFY(base.isValid());
        QVERIFY(QFile::setPermissions(base.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ReadOther | QFileDevice::ExeOther
                                                   | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
        // The installed program: root's folder, readable by all.
        QString const installed = base.filePath(QStringLiteral("opt"));
        QVERIFY(QDir().mkpath(installed));
        // The program itself, and beside it the same start-up with the
        // watcher inside.
        QString const real = installed + QStringLiteral("/ViziziZIDU");
        QString const program = installed + QStringLiteral("/ViziziZIDU-watched");
        QVERIFY(QFile::copy(QStringLiteral(VIZIZI_PROGRAM), real));
        QVERIFY(QFile::copy(m_folder + QStringLiteral("/program"), program));
        for (QString const& each : {real, program})
            QVERIFY(QFile::setPermissions(each, QFile::permissions(each) | QFileDevice::ExeOwner | QFileDevice::ExeOther
                                                    | QFileDevice::ReadOther));
        // With the program's own libraries beside it, found there first: the
        // build folder may be closed to other users.
        QDir const built(QCoreApplication::applicationDirPath());
        for (QString const& library : built.entryList({QStringLiteral("lib*.so*")}, QDir::Files)) {
            QString const copy = installed + QLatin1Char('/') + library;
            QVERIFY(QFile::copy(built.filePath(library), copy));
            QVERIFY(QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ReadOther));
        }
        QStringList const shipped = QDir(installed).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // The user's home, with the usual folders in it.
        QString const home = base.filePath(QStringLiteral("home"));
        for (QString const& sub : {QString(), QStringLiteral("/config"), QStringLiteral("/data"), QStringLiteral("/run")}) {
            QVERIFY(QDir().mkpath(home + sub));
            QVERIFY(::chown(QFile::encodeName(home + sub).constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        }
        QVERIFY(QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                         | QFileDevice::ExeOwner));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        environment.remove(QStringLiteral("XDG_CACHE_HOME"));
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), installed);
        QStringList const asNobody{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                                   QStringLiteral("--clear-groups")};
        QString const folder = home + QStringLiteral("/data/Veltrana/ViziziZIDU");
        QString const log = folder + QStringLiteral("/log.txt");

        // The program itself, offscreen, until its first start is logged.
        {
            QProcess process;
            QProcessEnvironment offscreen = environment;
            offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            offscreen.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
            process.setProcessEnvironment(offscreen);
            process.start(QStringLiteral("setpriv"), asNobody + QStringList{real});
            QVERIFY(process.waitForStarted(5000));
            bool const started = QTest::qWaitFor(
                [&] { return readAll(log).contains("no last connection to open"); }, runBoundMs);
            process.kill();
            process.waitForFinished(5000);
            QVERIFY2(started, process.readAllStandardError().constData());
            QByteArray const text = readAll(log);
            // The font was found: adding it failed would log its path.
            QVERIFY2(!text.contains("Roboto.ttf"), text.constData());
            QCOMPARE(support::fileMode(log), 0600);
            QCOMPARE(QDir(installed).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), shipped);
        }

        // The watched program, ended by a crash.
        environment.insert(QStringLiteral("VIZIZI_E2E_EXPECT"),
                           QStringLiteral("New connection|Last connection|Recent connections"));
        environment.insert(QStringLiteral("VIZIZI_E2E_FIT"), QStringLiteral("Last connection"));
        environment.insert(QStringLiteral("VIZIZI_E2E_SETTLE_MS"), QStringLiteral("500"));
        environment.insert(QStringLiteral("VIZIZI_E2E_CRASH"), QStringLiteral("1"));
        Run const result = runWith(environment, QStringList{QStringLiteral("setpriv")} + asNobody
                                                    + QStringList{program, QStringLiteral("--program")});
        QMap<QString, QString> const seen = reports(result.err);
        QVERIFY2(result.finished, result.err.constData());
        // The watcher ended the program by a segmentation fault: the crash
        // line is the only critical one.
        QVERIFY2(result.exitCode == 1, result.err.constData());
        QByteArray const crashLine = "critical] \"Crash occurred.";
        QCOMPARE(result.err.count(crashLine), 1);
        QVERIFY2(!warned(QByteArray(result.err).replace(crashLine, "crash")), result.err.constData());

        QCOMPARE(seen.value(QStringLiteral("font")), QStringLiteral("Roboto"));
        QCOMPARE(seen.value(QStringLiteral("fit:Last connection")), QStringLiteral("ok"));
        QCOMPARE(seen.value(QStringLiteral("status")), QStringLiteral("message:"));
        QCOMPARE(seen.value(QStringLiteral("folder")), folder);
        QCOMPARE(seen.value(QStringLiteral("scripts")), folder + QStringLiteral("/scripts"));

        // Nothing beside the program.
        QCOMPARE(QDir(installed).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), shipped);

        QVERIFY(QFileInfo::exists(log));
        QCOMPARE(support::fileMode(log), 0600);
        QCOMPARE(QFileInfo(log).ownerId(), nobody->pw_uid);
        QVERIFY(QString::fromUtf8(readAll(log)).contains(QStringLiteral("e2e crash")));
        QDir const dumps(folder + QStringLiteral("/crash_dumps"));
        QStringList const reports = dumps.entryList({QStringLiteral("crash_*.txt")}, QDir::Files);
        QStringList const copies = dumps.entryList({QStringLiteral("log_*.txt")}, QDir::Files);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(support::fileMode(dumps.filePath(reports[0])), 0600);
        QCOMPARE(support::fileMode(dumps.filePath(copies[0])), 0600);
        // The settings and the style key in the user's configuration.
        QVERIFY(QFileInfo::exists(home + QStringLiteral("/config/Veltrana/ViziziZIDU.conf")));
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
