#include "ObserverRecorder.h"

#include "razero/protocol/Confirm.h"
#include "receiver/data/control/PollTurns.h"
#include "support/MessageLog.h"
#include "support/RecordingHub.h"

#include <QElapsedTimer>
#include <QTest>

using receiver::data::control::PollTurns;
using support::MessageLog;

namespace {

QByteArray const probe("$VER$GET,VER\r\n");
QString const searching("Searching Razero receiver...");
QString const found("Razero receiver found");

} // namespace

class TestRazeroConfirm : public QObject
{
    Q_OBJECT

private slots:
    void answerWithTheProbeIdRecognises_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("version") << QByteArray("1.2.3");
        QTest::newRow("refusal") << QByteArray("ANS,CMD,FAILED");
        QTest::newRow("empty") << QByteArray();
    }
    void answerWithTheProbeIdRecognises()
    {
        QFETCH(QByteArray, body);
        support::RecordingHub hub;
        ObserverRecorder observer;
        razero::protocol::Confirm confirm(hub, observer);
        confirm.start();
        QCOMPARE(hub.sent(), QByteArrayList{probe});
        QCOMPARE(hub.messages(), QStringList{searching});
        QCOMPARE(observer.verdicts(), 0);

        hub.respond("1.2.3", "GPGGA");
        hub.respond("ANS,CMD,OK", "");
        hub.respond("ANS,CMD,OK", "VERX");
        QCOMPARE(observer.verdicts(), 0);

        hub.respond(body, "VER");
        QCOMPARE(observer.occured, QList<int>{0});
        QCOMPARE(hub.messages(), QStringList({searching, found}));

        // Recognised once: later answers and the wait running out do nothing.
        hub.respond(body, "VER");
        QTest::qWait(1300);
        QCOMPARE(observer.verdicts(), 1);
        QCOMPARE(hub.sent().size(), 1);
        QVERIFY(hub.errors().isEmpty());
    }

    void silenceFailsOnceAfterAboutASecond()
    {
        support::RecordingHub hub;
        ObserverRecorder observer;
        razero::protocol::Confirm confirm(hub, observer);
        QElapsedTimer clock;
        clock.start();
        confirm.start();
        QVERIFY(QTest::qWaitFor([&] { return observer.failed > 0; }, 3000));
        qint64 const elapsed = clock.elapsed();
        QVERIFY2(elapsed >= 950 && elapsed < 2500, qPrintable(QString::number(elapsed)));
        QVERIFY(observer.occured.isEmpty());
        // No text of its own on failure, and nothing more later.
        QCOMPARE(hub.messages(), QStringList{searching});
        hub.respond("1.2.3", "VER");
        QTest::qWait(1200);
        QCOMPARE(observer.failed, 1);
        QVERIFY(observer.occured.isEmpty());
    }

    void secondStartWhileWaitingIsRefused()
    {
        support::RecordingHub hub;
        ObserverRecorder observer;
        razero::protocol::Confirm confirm(hub, observer);
        confirm.start();
        {
            MessageLog log;
            confirm.start();
            QCOMPARE(MessageLog::texts(QtDebugMsg), QStringList{"unexpected error"});
        }
        QCOMPARE(hub.sent(), QByteArrayList{probe});
        QCOMPARE(hub.messages(), QStringList{searching});
        // The running recognition goes on.
        hub.respond("1.2.3", "VER");
        QCOMPARE(observer.occured, QList<int>{0});
        QCOMPARE(observer.failed, 0);
    }

    void startAgainAfterAVerdict()
    {
        support::RecordingHub hub;
        ObserverRecorder observer;
        razero::protocol::Confirm confirm(hub, observer);
        confirm.start();
        hub.respond("1.2.3", "VER");
        MessageLog log;
        confirm.start();
        QVERIFY(MessageLog::lines().isEmpty());
        QCOMPARE(hub.sent(), QByteArrayList({probe, probe}));
        hub.respond("1.2.3", "VER");
        QCOMPARE(observer.occured, QList<int>({0, 0}));
    }

    void stopEndsSilently()
    {
        support::RecordingHub hub;
        ObserverRecorder observer;
        razero::protocol::Confirm confirm(hub, observer);
        confirm.start();
        confirm.stop();
        hub.respond("1.2.3", "VER");
        QTest::qWait(1200);
        QCOMPARE(observer.verdicts(), 0);
        QCOMPARE(hub.messages(), QStringList{searching});
    }
    // An attempt asks its probe once and leaves nothing of it to go: a
    // probe the device does not answer is not asked again, neither while the
    // attempt waits nor after its wait ran out or it was stopped, and a probe
    // still waiting for a place at the device when the attempt ends does not
    // go once a place is free.
    void attemptLeavesNothingToGo_data()
    {
        QTest::addColumn<bool>("behindOthers");
        QTest::addColumn<bool>("stop");
        QTest::newRow("the wait runs out") << false << false;
        QTest::newRow("stopped") << false << true;
        QTest::newRow("waiting for a place, the wait runs out") << true << false;
        QTest::newRow("waiting for a place, stopped") << true << true;
    }

    void attemptLeavesNothingToGo()
    {
        QFETCH(bool, behindOthers);
        QFETCH(bool, stop);
        support::RecordingHub hub;
        ObserverRecorder observer;
        PollTurns& turns = PollTurns::of(hub);
        QObject other;
        if (behindOthers) {
            // A device that took 700 ms or more on its first answer: the
            // turns wait longer than an attempt on each read, and three of
            // them hold the places.
            turns.read(other, "A", "$A$GET,A\r\n");
            QTest::qWait(700);
            hub.respond("1", "A");
            QVERIFY2(turns.hold() > 1000, qPrintable(QString::number(turns.hold())));
            for (QByteArray const id : {"B", "C", "D"})
                turns.read(other, id, "$" + id + "$GET," + id + "\r\n");
            QCOMPARE(turns.taken(), PollTurns::limit);
        }

        razero::protocol::Confirm confirm(hub, observer);
        confirm.start();
        QCOMPARE(hub.sent().count(probe), behindOthers ? 0 : 1);
        if (stop)
            confirm.stop();
        else
            QVERIFY(QTest::qWaitFor([&] { return observer.failed > 0; }, 3000));
        QCOMPARE(observer.failed, stop ? 0 : 1);
        // Until the turns are through with what was asked, or send more.
        qsizetype const sent = hub.sent().size();
        QVERIFY(QTest::qWaitFor(
            [&] { return (turns.taken() == 0 && turns.waiting() == 0) || hub.sent().size() > sent; }, 6000));
        QVERIFY2(hub.sent().count(probe) == (behindOthers ? 0 : 1), hub.sent().join().constData());
    }
};

QTEST_GUILESS_MAIN(TestRazeroConfirm)
#include "tst_razero_confirm.moc"
