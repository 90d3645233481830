#include "receiver/data/control/AnswerTime.h"

#include <QTest>

using receiver::data::control::AnswerTime;

// What a device's answers teach of its time: an answer to a request sent
// again, the device silent long on the one before it, is the newer's own
// once its time is usual and the older waited over twice what the device
// took lately.
class TestAnswerTime : public QObject
{
    Q_OBJECT

private slots:
    void anAnswerIsTheNewersOwn_data()
    {
        QTest::addColumn<QList<int>>("learned");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("older");
        QTest::addColumn<bool>("own");
        QList<int> const steady(12, 700);
        QList<int> const slowStart = QList<int>{ 1400 } + steady;
        QTest::newRow("steady 700 ms, the older 2.2 s silent") << steady << 700 << 2200 << true;
        QTest::newRow("steady 700 ms, the older 1.2 s silent") << steady << 700 << 1200 << false;
        QTest::newRow("steady 700 ms, an unusual time") << steady << 300 << 2200 << false;
        // One slow answer as the program started is forgotten as the device
        // answers in its time again.
        QTest::newRow("a slow start, then steady 700 ms") << slowStart << 700 << 2200 << true;
        QTest::newRow("a slow answer just now") << QList<int>(steady) + QList<int>{ 1400 } << 700 << 2200 << false;
    }

    void anAnswerIsTheNewersOwn()
    {
        QFETCH(QList<int>, learned);
        QFETCH(int, time);
        QFETCH(int, older);
        QFETCH(bool, own);
        AnswerTime answers;
        for (int const ms : std::as_const(learned))
            answers.learn(ms);
        QCOMPARE(answers.own(time, older), own);
    }
};

QTEST_GUILESS_MAIN(TestAnswerTime)
#include "tst_answer_time.moc"
