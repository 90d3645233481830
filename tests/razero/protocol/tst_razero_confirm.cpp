#include "ObserverRecorder.h"

#include "razero/protocol/Confirm.h"
#include "support/MessageLog.h"
#include "support/RecordingHub.h"

#include <QElapsedTimer>
#include <QTest>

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
};

QTEST_GUILESS_MAIN(TestRazeroConfirm)
#include "tst_razero_confirm.moc"
