#include "razeroModem/data/IChanges.h"
#include "razeroModem/data/IParamsObserver.h"
#include "razeroModem/data/IUhf.h"
#include "razeroModem/data/IWlan.h"
#include "razeroModem/data/Params.h"
#include "razeroModem/data/Terminal.h"
#include "razeroModem/data/Tools.h"
#include "razeroModem/data/tools/IReset.h"
#include "razeroModem/data/tools/IResetObserver.h"
#include "razeroModem/support/Settings.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "support/RecordingHub.h"

#include <QTest>

using razero_modem::data::Params;
using Protocol = settings::connection::IReceiverProtocol;

namespace {

QByteArray const list("ost,mdm,par:cfg,list\r\n");
QByteArray const store("ost,mdm,par:cfg,save\r\n");
QByteArray const restart("ost,mdm,par:cfg,restart\r\n");

// Records the observer calls by name; runs each continuation at once.
struct Observer : razero_modem::data::IParamsObserver
{
    QStringList calls;

    void cmdModeObtained(std::function<void()> fn) override
    {
        calls << "cmdMode";
        if (fn)
            fn();
    }
    void cmdModeFailed() override { calls << "cmdModeFailed"; }
    void configObtained() override { calls << "config"; }
    void saveConfigFinished() override { calls << "saved"; }
    void step() override { calls << "step"; }
    void stepErr(QByteArray const& cmd, QByteArray const& rsp) override
    {
        calls << "stepErr " + QString::fromLatin1(cmd) + " | " + QString::fromLatin1(rsp);
    }
    void saveConfigFailed() override { calls << "failed"; }
};

// How the connection stands when a parameters object's read fails: nothing
// connected at its creation, a device confirmed after it, one connected
// before it, one confirmed and gone again.
enum class Start { Nothing, Confirmed, MadeConnected, Gone };

struct ResetObserver : razero_modem::data::tools::IResetObserver
{
    int starts = 0;
    int interrupts = 0;
    void started() override { ++starts; }
    void interrupted() override { ++interrupts; }
};

struct TerminalObserver : receiver::data::control::IReadOnlyObserver
{
    int updated = 0;
    void dataUpdated() override { ++updated; }
    void errorOccured() override { QFAIL("no errors from the terminal"); }
};

} // namespace

class TestModemParams : public QObject
{
    Q_OBJECT

private slots:
    // A new parameters object reads the configuration at once, without
    // command mode.
    void readsAtOnce()
    {
        support::RecordingHub hub;
        support::Settings settings;
        Params params(hub, settings.protocol());
        QCOMPARE(hub.sent(), QByteArrayList{ list });
        // Answers before any observer are dropped quietly.
        hub.respondRaw("uhf,pwr  L\r\n");
        QCOMPARE(params.uhf().pwr().index(), 1);
    }

    // The hub reports every confirmed device; only a modem is asked again.
    void readsAgainOnlyForAModem_data()
    {
        QTest::addColumn<int>("confirmed");
        QTest::addColumn<int>("requests");
        QTest::newRow("modem") << Protocol::RazeroModem << 1;
        QTest::newRow("receiver") << Protocol::Razero << 0;
    }

    void readsAgainOnlyForAModem()
    {
        QFETCH(int, confirmed);
        QFETCH(int, requests);
        support::RecordingHub hub;
        support::Settings settings;
        Params params(hub, settings.protocol());
        hub.clear();
        settings.confirmed(confirmed);
        hub.connectDevice();
        QCOMPARE(hub.sent().size(), requests);
        if (requests)
            QCOMPARE(hub.sent().first(), list);
    }

    // A configuration that cannot be read (an answer without end) is told on
    // the status line only for a modem connected now, to which the read went
    // out: not for the read at creation with nothing connected, whatever
    // device kind was stored, nor after the modem went away. A later read
    // that succeeds takes the text away; reading again still works.

    void unreadableConfiguration_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("errors");
        QStringList const told{ "Can not read the modem configuration" };
        QTest::newRow("modem confirmed") << Protocol::RazeroModem << int(Start::Confirmed) << told;
        QTest::newRow("receiver confirmed") << Protocol::Razero << int(Start::Confirmed) << QStringList{};
        QTest::newRow("modem stored, nothing connected") << Protocol::RazeroModem << int(Start::Nothing)
                                                         << QStringList{};
        QTest::newRow("made while a modem is connected")
            << Protocol::RazeroModem << int(Start::MadeConnected) << told;
        QTest::newRow("made while a receiver is connected")
            << Protocol::Razero << int(Start::MadeConnected) << QStringList{};
        QTest::newRow("modem confirmed, gone before the read failed")
            << Protocol::RazeroModem << int(Start::Gone) << QStringList{};
    }

    void unreadableConfiguration()
    {
        QFETCH(int, stored);
        QFETCH(int, start);
        QFETCH(QStringList, errors);
        support::RecordingHub hub;
        support::Settings settings;
        settings.confirmed(stored);
        Params params(hub, settings.protocol(), Start(start) == Start::MadeConnected);
        if (Start(start) == Start::Confirmed || Start(start) == Start::Gone)
            hub.connectDevice();
        if (Start(start) == Start::Gone)
            hub.disconnectDevice();
        int const before = params.uhf().pwr().index();
        hub.respondRaw(QByteArray(70 * 1024, 'x'));
        QCOMPARE(hub.errors(), errors);
        QCOMPARE(hub.messages(), QStringList{});
        hub.respondRaw("uhf,pwr  L\r\n");
        QCOMPARE(params.uhf().pwr().index(), before);
        params.requestConfig();
        hub.respondRaw("uhf,pwr  L\r\n");
        QCOMPARE(params.uhf().pwr().index(), 1);
        QCOMPARE(hub.errors(), errors);
        // The text told is taken away; nothing else is touched.
        QCOMPARE(hub.messages(), errors.isEmpty() ? QStringList{} : QStringList{ QString() });
    }

    // The read that succeeds after a failed one, or after one that could
    // not start, takes the failure's text away only while the status line
    // still shows it.
    void failureTakenAway_data()
    {
        QTest::addColumn<QString>("between");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("unstarted");
        QTest::newRow("nothing told between") << QString() << QStringList{ QString() } << false;
        QTest::newRow("an error told between") << QStringLiteral("Connection lost") << QStringList{} << false;
        QTest::newRow("no command mode, nothing told between") << QString() << QStringList{ QString() } << true;
        QTest::newRow("no command mode, an error told between")
            << QStringLiteral("Connection lost") << QStringList{} << true;
    }

    void failureTakenAway()
    {
        QFETCH(QString, between);
        QFETCH(QStringList, messages);
        QFETCH(bool, unstarted);
        support::RecordingHub hub;
        support::Settings settings;
        settings.confirmed(Protocol::RazeroModem);
        Params params(hub, settings.protocol());
        hub.connectDevice();
        // A read that could not start is told by the view, not on the hub.
        if (unstarted)
            params.readFailed();
        else
            hub.respondRaw(QByteArray(70 * 1024, 'x'));
        QCOMPARE(hub.errors(), unstarted ? QStringList{} : QStringList{ "Can not read the modem configuration" });
        if (!between.isEmpty())
            emit hub.hub().error(between);
        params.requestConfig();
        hub.respondRaw("uhf,pwr  L\r\n");
        QCOMPARE(params.uhf().pwr().index(), 1);
        QCOMPARE(hub.messages(), messages);
    }

    // Reading again empties the change list.
    void readEmptiesChanges()
    {
        support::RecordingHub hub;
        support::Settings settings;
        Params params(hub, settings.protocol());
        hub.respondRaw("uhf,pwr  H\r\n");
        params.uhf().setPwr(1);
        QCOMPARE(params.changes().count(), 1);
        params.requestConfig();
        QCOMPARE(params.changes().count(), 0);
    }

    void commandModeThenContinuation()
    {
        support::RecordingHub hub;
        support::Settings settings;
        Params params(hub, settings.protocol());
        Observer observer;
        params.attachObserver(&observer);
        hub.respondRaw("uhf,pwr  H\r\n");
        QStringList ran;
        params.toCommandMode([&] { ran << "first"; });
        params.toCommandMode([&] { ran << "second"; });
        hub.respondRaw("Set cmd mode\r\n");
        QCOMPARE(ran, QStringList{ "second" });
        QCOMPARE(observer.calls, (QStringList{ "config", "cmdMode" }));
        QCOMPARE(hub.sent(), (QByteArrayList{ list, "+++", "+++" }));
    }

    // requestConfig() and saveConfig() enter no command mode themselves.
    void saveSteps()
    {
        support::RecordingHub hub;
        support::Settings settings;
        Params params(hub, settings.protocol());
        Observer observer;
        params.attachObserver(&observer);
        hub.respondRaw("uhf,pwr  H\t\nnet,wlan,ap,passphrase  old\t\nuhf,rx  433 MHz\r\n");
        params.uhf().setPwr(1);
        params.wlan().setApPassPhrase("s3cret");
        params.uhf().setRx("434");
        hub.clear();
        observer.calls.clear();

        params.saveConfig();
        hub.respondRaw("PROGRAMMED OK\r\n");
        hub.respondRaw("INCORRECT ENTRY\r\n");
        hub.respondRaw("PROGRAMMED OK\r\n");
        hub.respondRaw("PROGRAMMED OK\r\n");
        QCOMPARE(hub.sent(), (QByteArrayList{ "ost,mdm,par:uhf,pwr,L\r\n",
                                              "ost,mdm,par:net,wlan,ap,passphrase,s3cret\r\n",
                                              "ost,mdm,par:uhf,rx,434\r\n", store }));
        QCOMPARE(observer.calls,
                 (QStringList{ "step",
                               "stepErr ost,mdm,par:net,wlan,ap,passphrase,******** | INCORRECT ENTRY",
                               "step", "saved" }));
        // Saving does not touch the change list.
        QCOMPARE(params.changes().count(), 3);
    }

    void failedSaveIsReported()
    {
        support::RecordingHub hub;
        support::Settings settings;
        Params params(hub, settings.protocol());
        Observer observer;
        params.attachObserver(&observer);
        hub.respondRaw("uhf,pwr  H\r\n");
        params.uhf().setPwr(1);
        observer.calls.clear();
        params.saveConfig();
        // The change command's waiter runs out (without waiting its 4 s).
        for (auto* waiter : params.findChildren<utils::ResponseWaiter*>())
            if (waiter->isActive() && waiter->timeout() == 2000)
                emit waiter->idle();
        QCOMPARE(observer.calls, QStringList{ "failed" });
    }

    void emptySaveDoesNothing()
    {
        support::RecordingHub hub;
        support::Settings settings;
        Params params(hub, settings.protocol());
        Observer observer;
        params.attachObserver(&observer);
        hub.clear();
        params.saveConfig();
        QVERIFY(hub.sent().isEmpty());
        QVERIFY(observer.calls.isEmpty());
    }

    // Restart: command mode, then the restart command once, reported once,
    // even when "+++" went out twice.
    void restart()
    {
        support::RecordingHub hub;
        razero_modem::data::Tools tools(hub);
        ResetObserver observer;
        tools.reset().attachObserver(&observer);
        tools.reset().restart();
        tools.reset().restart();
        hub.respondRaw("Set cmd mode\r\n");
        hub.respondRaw("INCORRECT ENTRY\r\n");
        QCOMPARE(hub.sent(), (QByteArrayList{ "+++", "+++", ::restart }));
        QCOMPARE(::restart.size(), 25);
        QCOMPARE(observer.starts, 1);
        QCOMPARE(observer.interrupts, 0);
    }

    void terminal()
    {
        support::RecordingHub hub;
        razero_modem::data::Terminal terminal(hub);
        terminal.toCommandMode();
        hub.respondRaw("Set cmd mode\r\n"); // no observer: silent
        TerminalObserver observer;
        terminal.attachObserver(&observer);
        terminal.toCommandMode();
        hub.respondRaw("INCORRECT ENTRY\r\n");
        QCOMPARE(observer.updated, 1);
        QCOMPARE(hub.sent(), (QByteArrayList{ "+++", "+++" }));
    }
};

QTEST_GUILESS_MAIN(TestModemParams)
#include "tst_modem_params.moc"
