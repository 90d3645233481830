#include "utils/ResponseWaiter.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void waiterRunsOutOnceAfterCountPeriods()
    {
        utils::ResponseWaiter waiter(100, 3);
        QSignalSpy idle(&waiter, &utils::ResponseWaiter::idle);
        QElapsedTimer clock;
        clock.start();
        waiter.reset();
        QVERIFY(idle.wait(2000));
        QVERIFY(clock.elapsed() >= 295);
        QTest::qWait(400);
        QCOMPARE(idle.count(), 1);
        QVERIFY(!waiter.isActive());
    }

    void waiterResetPushesBack()
    {
        utils::ResponseWaiter waiter(100, 3);
        QSignalSpy idle(&waiter, &utils::ResponseWaiter::idle);
        QElapsedTimer clock;
        clock.start();
        waiter.reset();
        QTest::qWait(200);
        QCOMPARE(idle.count(), 0);
        waiter.reset();
        QVERIFY(idle.wait(2000));
        QVERIFY(clock.elapsed() >= 490);
        QCOMPARE(idle.count(), 1);
    }

    void waiterStopSilences()
    {
        utils::ResponseWaiter waiter(100, 3);
        QSignalSpy idle(&waiter, &utils::ResponseWaiter::idle);
        waiter.reset();
        QTest::qWait(150);
        waiter.stop();
        QTest::qWait(400);
        QCOMPARE(idle.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestUtils)
#include "tst_utils.moc"
