/*
 * Checks the exact command lines ResetReceiver hands to its hub, with a RecordingHub keeping what
 * was sent and playing answers back. A table test runs one operation per row on a fresh hub; the
 * other test chains calls with a refusal and a disconnection between them. Both compare the whole
 * send log, so an extra, missing or reordered line fails as surely as a wrong text.
 */
#include "razero/data/tools/ResetReceiver.h"
#include "support/RecordingHub.h"

#include <QTest>

using razero::data::tools::ResetReceiver;

namespace {

// Turns the table's operation number into a member call. Numbers other than 0, 1 and 2 fall
// through to shutdown(), so a new operation needs its own case.
void call(ResetReceiver& reset, int operation)
{
    switch (operation) {
    case 0: reset.clear(); break;
    case 1: reset.resetHard(); break;
    case 2: reset.resetFast(); break;
    default: reset.shutdown(); break;
    }
}

} // namespace

class TestResetReceiver : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with lines() by the _data suffix; renaming one alone breaks the link.
    void lines_data();
    void lines();
    void noAnswerIsAwaited();
};

void TestResetReceiver::lines_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("factory settings") << 0 << QByteArray("$CLOST$CLEAR,RAZERO\r\n");
    QTest::newRow("reboot, settings kept") << 1 << QByteArray("$RSHARD$RESET,RAZERO,HARD\r\n");
    QTest::newRow("fast restart") << 2 << QByteArray("$RSFAST$RESET,RAZERO,FAST\r\n");
    QTest::newRow("shut down") << 3 << QByteArray("$RSSHUT$RESET,RAZERO,SHUTDOWN\r\n");
}

// Each operation emits exactly its line, once, at the moment of the call,
// connected or not.
void TestResetReceiver::lines()
{
    QFETCH(int, operation);
    QFETCH(QByteArray, line);
    support::RecordingHub hub;
    ResetReceiver reset(hub);
    call(reset, operation);
    QCOMPARE(hub.sent(), QByteArrayList{line});
    QVERIFY(hub.errors().isEmpty());
    QVERIFY(hub.messages().isEmpty());
}

// A second call before any answer sends its line again; answers, a refusal
// and a disconnection change nothing.
void TestResetReceiver::noAnswerIsAwaited()
{
    support::RecordingHub hub;
    ResetReceiver reset(hub);
    reset.clear();
    reset.clear();
    hub.respond("ANS,CMD,FAILED", "CLOST");
    hub.disconnectDevice();
    reset.shutdown();
    QCOMPARE(hub.sent(), (QByteArrayList{"$CLOST$CLEAR,RAZERO\r\n", "$CLOST$CLEAR,RAZERO\r\n",
                                         "$RSSHUT$RESET,RAZERO,SHUTDOWN\r\n"}));
    QVERIFY(hub.errors().isEmpty());
}

QTEST_GUILESS_MAIN(TestResetReceiver)
#include "tst_reset_receiver.moc"
