/*
 * Plays the modem's side of a save through a recording hub. process() sends the first command, and
 * each complete answer lets the next one go out; after the last change comes the store command,
 * whose acceptance ends the save with finished(). An accepted change emits step() and a rejected
 * one stepErr(), and both lead on to the next command. When a waiter runs out, failed() ends the
 * save and later answers are ignored.
 */
#include "razeroModem/data/command/CfgSave.h"
#include "support/MessageLog.h"
#include "support/RecordingHub.h"

#include <QSignalSpy>
#include <QTest>

using razero_modem::data::command::CfgSave;

namespace {

// Sent by the save itself after the last change; the tests never put it in their lists.
QByteArray const store("ost,mdm,par:cfg,save\r\n");

// The order of the members matters: save refers to hub, and the spies must be connected before
// process() runs to catch its signals.
struct Fixture
{
    support::RecordingHub hub;
    CfgSave save{ hub };
    QSignalSpy step{ &save, &CfgSave::step };
    QSignalSpy stepErr{ &save, &CfgSave::stepErr };
    QSignalSpy finished{ &save, &CfgSave::finished };
    QSignalSpy failed{ &save, &CfgSave::failed };

    void start(QList<QByteArray> commands, QList<QByteArray> shown = {})
    {
        // Unless a test gives masked texts, the shown commands equal the real ones. The copy must
        // be made before commands is moved from below.
        if (shown.isEmpty())
            shown = commands;
        save.process(std::move(commands), std::move(shown));
    }
};

// One of the save's waiters ran out, without waiting its seconds.
void runOut(CfgSave& save)
{
    // Emits idle() by hand on the first waiter that is active. If none is, the test fails, since
    // the save was not waiting for an answer.
    for (auto* waiter : save.findChildren<utils::ResponseWaiter*>()) {
        if (waiter->isActive()) {
            emit waiter->idle();
            return;
        }
    }
    QFAIL("no waiter runs");
}

} // namespace

class TestModemCfgSave : public QObject
{
    Q_OBJECT

private slots:
    void commandsThenStore()
    {
        Fixture f;
        f.start({ "ost,mdm,par:uhf,pwr,L", "ost,mdm,par:uhf,rx,434" });
        QCOMPARE(f.hub.sent(), QByteArrayList{ "ost,mdm,par:uhf,pwr,L\r\n" });
        f.hub.respondRaw("PROGRAMMED OK\r\n");
        QCOMPARE(f.hub.sent().size(), 2);
        QCOMPARE(f.hub.sent().at(1), QByteArray("ost,mdm,par:uhf,rx,434\r\n"));
        f.hub.respondRaw("PROGRAMMED OK\r\n");
        QCOMPARE(f.hub.sent().at(2), store);
        // Two changes give two steps. The acceptance of the store command is told by finished()
        // instead.
        QCOMPARE(f.step.size(), 2);
        QCOMPARE(f.finished.size(), 0);
        f.hub.respondRaw("PROGRAMMED OK\r\n");
        QCOMPARE(f.finished.size(), 1);
        QCOMPARE(f.hub.sent().size(), 3);
        // Done: later chunks change nothing.
        f.hub.respondRaw("PROGRAMMED OK\r\n");
        QCOMPARE(f.finished.size(), 1);
    }

    // A rejected change is reported and the save goes on.
    void rejectedChange()
    {
        Fixture f;
        f.start({ "ost,mdm,par:uhf,pwr,X", "ost,mdm,par:uhf,rx,434" });
        // One answer spread over two lines of a chunk: the blanks and the line break shrink to
        // single blanks, giving "INCORRECT ENTRY".
        f.hub.respondRaw("  INCORRECT\r\n ENTRY\r\n");
        QCOMPARE(f.stepErr.size(), 1);
        QCOMPARE(f.stepErr.first().at(0).toByteArray(), QByteArray("ost,mdm,par:uhf,pwr,X"));
        QCOMPARE(f.stepErr.first().at(1).toByteArray(), QByteArray("INCORRECT ENTRY"));
        QCOMPARE(f.hub.sent().last(), QByteArray("ost,mdm,par:uhf,rx,434\r\n"));
    }

    // The text of one answer is joined over its chunks: "PROGRAMMED OK"
    // followed by its line end in the next chunk is an acceptance.
    void answerOverSeveralChunks_data()
    {
        QTest::addColumn<QByteArrayList>("chunks");
        QTest::newRow("line end alone") << QByteArrayList{ "PROGRAMMED OK", "\r\n" };
        QTest::newRow("split inside") << QByteArrayList{ "PROGRAM", "MED OK\r", "\n" };
        // An echo of the command ahead of the acceptance must not turn it into a rejection.
        QTest::newRow("echo first") << QByteArrayList{ "ost,mdm,par:uhf,pwr,L", "\r\nPROGRAMMED OK\r\n" };
        QTest::newRow("one chunk") << QByteArrayList{ "PROGRAMMED OK\r\n" };
        // The line end of "Set cmd mode" that came apart from it.
        QTest::newRow("line end of command mode first") << QByteArrayList{ "\r\n", "PROGRAMMED OK\r\n" };
        QTest::newRow("line end of command mode in pieces") << QByteArrayList{ "\r", "\n", "PROGRAMMED OK\r\n" };
        QTest::newRow("line end of command mode before the answer")
            << QByteArrayList{ "\r\nPROGRAMMED", " OK\r\n" };
    }

    void answerOverSeveralChunks()
    {
        QFETCH(QByteArrayList, chunks);
        Fixture f;
        f.start({ "ost,mdm,par:uhf,pwr,L" });
        for (QByteArray const& chunk : chunks)
            f.hub.respondRaw(chunk);
        QCOMPARE(f.step.size(), 1);
        QCOMPARE(f.stepErr.size(), 0);
        QCOMPARE(f.hub.sent().last(), store);
    }

    void storeAnswerOverSeveralChunks()
    {
        Fixture f;
        f.start({ "ost,mdm,par:uhf,pwr,L" });
        f.hub.respondRaw("PROGRAMMED OK\r\n");
        f.hub.respondRaw("PROGRAMMED");
        f.hub.respondRaw(" OK");
        // The words are complete but the line end is missing, so the store is not yet taken as
        // accepted.
        QCOMPARE(f.finished.size(), 0);
        f.hub.respondRaw("\r\n");
        QCOMPARE(f.finished.size(), 1);
    }

    // Without CR LF nothing counts as the answer yet.
    void noLineEndNoAnswer()
    {
        Fixture f;
        f.start({ "ost,mdm,par:uhf,pwr,L" });
        f.hub.respondRaw("INCORRECT ENTRY");
        QCOMPARE(f.stepErr.size(), 0);
        QCOMPARE(f.hub.sent().size(), 1);
    }

    // A value goes out as typed: blanks inside and around it are kept.
    void sentAsBuilt()
    {
        Fixture f;
        // Nothing but the CR LF is added, so the blank at the end of the value stays in front of
        // it.
        f.start({ "ost,mdm,par:net,wlan,ap,ssid,  my  net " });
        QCOMPARE(f.hub.sent(), QByteArrayList{ "ost,mdm,par:net,wlan,ap,ssid,  my  net \r\n" });
    }

    void emptyListDoesNothing()
    {
        Fixture f;
        f.start({});
        QVERIFY(f.hub.sent().isEmpty());
        // An empty list gives no closing signal at all, so a caller must not wait for one.
        QCOMPARE(f.failed.size() + f.finished.size(), 0);
    }

    void secondSaveWhileRunningIsIgnored()
    {
        Fixture f;
        f.start({ "ost,mdm,par:uhf,pwr,L" });
        f.start({ "ost,mdm,par:uhf,pwr,H" });
        QCOMPARE(f.hub.sent().size(), 1);
    }

    // The error line quotes the masked command; the PIN goes to the modem
    // only and is never logged.
    void secretNeverQuoted()
    {
        support::MessageLog log;
        Fixture f;
        // The two lists run in parallel: the first is sent, the second is quoted in stepErr().
        f.start({ "ost,mdm,par:blt,pin,Hunter2 x" }, { "ost,mdm,par:blt,pin,********" });
        QCOMPARE(f.hub.sent(), QByteArrayList{ "ost,mdm,par:blt,pin,Hunter2 x\r\n" });
        f.hub.respondRaw("INCORRECT ENTRY\r\n");
        // An answer to the store command that is no acceptance does not end the save; it keeps
        // waiting. finished() therefore tells that the store was accepted, not that each change
        // was: this one was rejected.
        f.hub.respondRaw("busy\r\n");
        f.hub.respondRaw("PROGRAMMED OK\r\n");
        QCOMPARE(f.stepErr.first().at(0).toByteArray(), QByteArray("ost,mdm,par:blt,pin,********"));
        QCOMPARE(f.finished.size(), 1);
        QVERIFY(!log.contains(QStringLiteral("Hunter2")));
    }

    void changeUnanswered()
    {
        Fixture f;
        f.start({ "ost,mdm,par:uhf,pwr,L", "ost,mdm,par:uhf,rx,434" });
        runOut(f.save);
        QCOMPARE(f.failed.size(), 1);
        // Comes after the failure, so it neither counts as a step nor releases the second command.
        f.hub.respondRaw("PROGRAMMED OK\r\n");
        QCOMPARE(f.hub.sent().size(), 1);
        QCOMPARE(f.step.size(), 0);
        // A new save can start.
        f.start({ "ost,mdm,par:uhf,pwr,H" });
        // One command from the failed save and one from the new save.
        QCOMPARE(f.hub.sent().size(), 2);
    }

    void storeUnanswered()
    {
        Fixture f;
        f.start({ "ost,mdm,par:uhf,pwr,L" });
        f.hub.respondRaw("PROGRAMMED OK\r\n");
        // "ERROR" alone brings no failed(); that comes when the waiter runs out.
        f.hub.respondRaw("ERROR\r\n");
        runOut(f.save);
        QCOMPARE(f.failed.size(), 1);
        // Too late: an acceptance after the failure does not turn it into a success.
        f.hub.respondRaw("PROGRAMMED OK\r\n");
        QCOMPARE(f.finished.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestModemCfgSave)
#include "tst_modem_cfg_save.moc"
