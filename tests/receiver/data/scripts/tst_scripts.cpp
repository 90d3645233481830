/*
 * Tests the script store, the sequence that sends a script line by line, and the list model over
 * the store, with real files on one side and a recording hub on the other. The store learns its
 * file names only in read(), so the tests call that before names(), commands() or send() can give
 * anything. Answers are played in through respondRaw() or respond(), and an interactive run moves
 * on inside those calls. Only sequenceSilence lets real time pass.
 */
#include "receiver/data/Scripts.h"
#include "receiver/data/scripts/InteractiveSeq.h"
#include "receiver/model/Scripts.h"
#include "support/RecordingHub.h"
#include "utils/AppPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using receiver::data::Scripts;
using receiver::data::scripts::InteractiveSeq;

namespace {

// A scripts folder of its own for every store, removed afterwards.
struct Folder
{
    // The process id keeps parallel runs apart, the counter keeps folders of one run apart. It
    // must stay declared above path, whose initialiser reads it.
    QString const name = QStringLiteral("tst_scripts_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter());
    QString const path = utils::AppPath::assets(QStringLiteral("scripts/%1").arg(name));

    Folder() { QDir().mkpath(path); }
    ~Folder() { QDir(path).removeRecursively(); }

    // Replaces a file that is already there, and the content is on disk on return because QFile
    // closes when it goes out of scope. A failed QVERIFY leaves only this function, so the caller
    // goes on although the test is marked failed.
    void write(QString const& file, QByteArray const& content) const
    {
        QFile out(QDir(path).filePath(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    static int& counter()
    {
        static int n = 0;
        return n;
    }
};

} // namespace

class TestScripts : public QObject
{
    Q_OBJECT

private slots:
    void listing();
    void linesReadOnceUntilTheListIsRead();
    void indexOutsideTheList();
    void oversizedScriptRefused();
    void unreadableScriptReported();
    void sendAllAtOnce();
    void sendInteractively();
    void sequenceFilter();
    void sequenceTaggedAnswers();
    void sequenceSilence();
    void model();
};

void TestScripts::listing()
{
    Folder folder;
    folder.write("a.ols", "A\n");
    folder.write("B.ols", "B\n");
    folder.write("c.txt", "C\n");
    folder.write("x.y.ols", "XY\n");
    // A directory with the right suffix must not be listed as a script.
    QDir(folder.path).mkdir("sub.ols");
    support::RecordingHub hub;
    Scripts scripts(hub, folder.name, "ols");
    QVERIFY(scripts.names().isEmpty());
    scripts.read();
    // The order ignores case: by character code "B" would come before "a".
    QCOMPARE(scripts.names(), (QStringList{ "a", "B", "x.y" }));
    // A name with several dots is read under its real file name.
    QCOMPARE(scripts.commands(2), QByteArrayList{ "XY\n" });

    Scripts missing(hub, QStringLiteral("tst_scripts_nowhere"), "ols");
    missing.read();
    QVERIFY(missing.names().isEmpty());
}

void TestScripts::linesReadOnceUntilTheListIsRead()
{
    Folder folder;
    // Mixed line ends on purpose: the carriage return is dropped, and the empty line stays as a
    // command of its own.
    folder.write("a.ols", "GET VER\r\n\nGET ID\n");
    support::RecordingHub hub;
    Scripts scripts(hub, folder.name, "ols");
    scripts.read();
    QCOMPARE(scripts.commands(0), (QByteArrayList{ "GET VER\n", "\n", "GET ID\n" }));
    folder.write("a.ols", "CHANGED\n");
    // Still the three old lines, since they were kept at the first commands() call; only read()
    // makes the store open the file again.
    QCOMPARE(scripts.commands(0).size(), 3);
    scripts.read();
    QCOMPARE(scripts.commands(0), QByteArrayList{ "CHANGED\n" });
}

void TestScripts::indexOutsideTheList()
{
    Folder folder;
    folder.write("a.ols", "A\n");
    support::RecordingHub hub;
    Scripts scripts(hub, folder.name, "ols");
    scripts.read();
    // An expected message that never comes fails the test, so this checks the text as well as
    // silencing it. It has to be registered before the call that logs.
    QTest::ignoreMessage(QtDebugMsg, "no script -1 among 1");
    QVERIFY(scripts.commands(-1).isEmpty());
    QTest::ignoreMessage(QtDebugMsg, "no script 1 among 1");
    scripts.send(1, false);
    QVERIFY(hub.sent().isEmpty());
}

void TestScripts::oversizedScriptRefused()
{
    Folder folder;
    QByteArray const line = "GET VER\n";
    QByteArray big;
    // With a limit of 102400 bytes and lines of 8, the loop ends at exactly 12800 lines and the
    // padding below adds nothing. The line count compared later relies on that even division.
    while (big.size() + line.size() <= Scripts::maxSize)
        big += line;
    big += QByteArray(Scripts::maxSize - big.size(), 'x');
    QCOMPARE(big.size(), Scripts::maxSize);
    folder.write("fits.ols", big);
    folder.write("over.ols", big + "y");
    support::RecordingHub hub;
    Scripts scripts(hub, folder.name, "ols");
    scripts.read();
    // Both names are listed, as the size is checked only when the lines are wanted.
    QCOMPARE(scripts.names(), (QStringList{ "fits", "over" }));
    QCOMPARE(scripts.commands(0).size(), Scripts::maxSize / line.size());
    QVERIFY(hub.errors().isEmpty());

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("over.ols\" holds 102401 bytes"));
    QVERIFY(scripts.commands(1).isEmpty());
    QCOMPARE(hub.errors(), QStringList{ "File size more than 100 Kb" });
    // One expectation is used up by one message, and both kinds of send report the refusal anew,
    // taking the errors from 1 to 3.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("holds 102401 bytes"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("holds 102401 bytes"));
    scripts.send(1, false);
    scripts.send(1, true);
    QVERIFY(hub.sent().isEmpty());
    QCOMPARE(hub.errors().size(), 3);
}

void TestScripts::unreadableScriptReported()
{
    Folder folder;
    folder.write("gone.ols", "GET VER\n");
    support::RecordingHub hub;
    Scripts scripts(hub, folder.name, "ols");
    scripts.read();
    // Removed after read(), so the name is still listed and the failure shows only when the lines
    // are fetched.
    QFile::remove(QDir(folder.path).filePath("gone.ols"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("cannot read the script .*gone.ols"));
    QVERIFY(scripts.commands(0).isEmpty());
    QCOMPARE(hub.errors().size(), 1);
    QVERIFY(hub.errors().first().contains("gone.ols"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("cannot read the script"));
    scripts.send(0, false);
    QVERIFY(hub.sent().isEmpty());
}

void TestScripts::sendAllAtOnce()
{
    Folder folder;
    folder.write("a.ols", "  GET  VER \n\n\tGET,ID ,ALL\r\nlast");
    support::RecordingHub hub;
    Scripts scripts(hub, folder.name, "ols");
    scripts.read();
    scripts.send(0, false);
    // Outer blanks go and inner runs shrink to one space, but the single space before a comma
    // stays. Each line ends in CR LF, even the last one, which had no line end in the file.
    QCOMPARE(hub.sent(), (QByteArrayList{ "GET VER\r\n", "\r\n", "GET,ID ,ALL\r\n", "last\r\n" }));
}

void TestScripts::sendInteractively()
{
    Folder folder;
    folder.write("a.ols", "one\ntwo\nthree\n");
    support::RecordingHub hub;
    Scripts scripts(hub, folder.name, "olms");
    folder.write("m.olms", " one \ntwo\nthree\n");
    scripts.read();
    // The store takes one suffix only, so a.ols in the same folder is passed over and index 0 is
    // m.
    QCOMPARE(scripts.names(), QStringList{ "m" });
    scripts.send(0, true);
    QCOMPARE(hub.sent(), QByteArrayList{ "one\r\n" });
    // A second run while this one goes on is ignored.
    scripts.send(0, true);
    QCOMPARE(hub.sent().size(), 1);
    hub.respondRaw("OK");
    QCOMPARE(hub.sent(), (QByteArrayList{ "one\r\n", "two\r\n" }));
    // Pieces are not joined: "O" answers "two" and brings out "three", then "K" answers "three"
    // and ends the run.
    hub.respondRaw("O");
    hub.respondRaw("K");
    QCOMPARE(hub.sent(), (QByteArrayList{ "one\r\n", "two\r\n", "three\r\n" }));
    // The run is over: it can start again.
    scripts.send(0, true);
    QCOMPARE(hub.sent().size(), 4);
}

void TestScripts::sequenceFilter()
{
    support::RecordingHub hub;
    // The commas belong to one filter text, which may stand anywhere in an answer.
    InteractiveSeq seq(hub, "ost,mdm,par:");
    QSignalSpy obtained(&seq, &InteractiveSeq::rspObtained);
    QSignalSpy finished(&seq, &InteractiveSeq::finished);
    // An empty list starts nothing and does not block the next process().
    seq.process({});
    QVERIFY(hub.sent().isEmpty());
    seq.process({ "a", "b" });
    QCOMPARE(hub.sent(), QByteArrayList{ "a\r\n" });
    hub.respondRaw("noise");
    QCOMPARE(hub.sent().size(), 1);
    hub.respondRaw("xx ost,mdm,par: 1");
    QCOMPARE(hub.sent(), (QByteArrayList{ "a\r\n", "b\r\n" }));
    QCOMPARE(obtained.size(), 1);
    QCOMPARE(obtained.first().at(0).toByteArray(), QByteArray("a\r\n"));
    QCOMPARE(obtained.first().at(1).toByteArray(), QByteArray("xx ost,mdm,par: 1"));
    hub.respondRaw("ost,mdm,par:");
    QCOMPARE(finished.size(), 1);
    QVERIFY(!seq.running());

    // idle() aborts without a word.
    seq.process({ "c", "d" });
    // "c" was the third line sent; the answer after idle() neither brings out "d" nor emits
    // finished.
    seq.idle();
    hub.respondRaw("ost,mdm,par:");
    QCOMPARE(hub.sent().size(), 3);
    QCOMPARE(finished.size(), 1);
}

void TestScripts::sequenceTaggedAnswers()
{
    support::RecordingHub hub;
    InteractiveSeq seq(hub);
    QSignalSpy obtained(&seq, &InteractiveSeq::rspObtained);
    QSignalSpy finished(&seq, &InteractiveSeq::finished);
    QTest::ignoreMessage(QtDebugMsg, "a sequence of 2 lines with 1 prefixes is not run");
    // Two lines need two prefixes; with one, not even the first line is sent.
    seq.process({ "$A$X", "$B$Y" }, { "A" });
    QVERIFY(hub.sent().isEmpty());

    seq.process({ "$A$X", "$B$Y" }, { "A", "B" });
    QCOMPARE(hub.sent(), QByteArrayList{ "$A$X\r\n" });
    // With prefixes given, an untagged answer or one tagged for another line leaves the sequence
    // waiting.
    hub.respondRaw("anything");
    hub.respond("ANS,CMD,OK", "B");
    QCOMPARE(hub.sent().size(), 1);
    hub.respond("ANS,CMD,OK", "A");
    QCOMPARE(hub.sent().size(), 2);
    // The tag alone decides: a FAILED answer completes its line just as OK does.
    hub.respond("ANS,CMD,FAILED", "B");
    QCOMPARE(finished.size(), 1);
    QCOMPARE(obtained.size(), 2);
    QCOMPARE(obtained.at(1).at(1).toByteArray(), QByteArray("ANS,CMD,FAILED"));
}

void TestScripts::sequenceSilence()
{
    support::RecordingHub hub;
    InteractiveSeq seq(hub);
    QSignalSpy finished(&seq, &InteractiveSeq::finished);
    QSignalSpy timedOut(&seq, &InteractiveSeq::finishedByTimeout);
    QElapsedTimer clock;
    clock.start();
    seq.process({ "one", "two", "three" });
    // Each answer restarts the wait.
    QTest::qWait(1500);
    hub.respondRaw("1");
    // Measured from the answer: had the wait run on from process(), 1500 ms of it would be gone by
    // now.
    clock.restart();
    QVERIFY(timedOut.wait(6000));
    QVERIFY(clock.elapsed() >= 3900);
    QCOMPARE(hub.sent(), (QByteArrayList{ "one\r\n", "two\r\n" }));
    QCOMPARE(finished.size(), 0);
    QVERIFY(!seq.running());
    hub.respondRaw("late");
    QCOMPARE(hub.sent().size(), 2);
}

void TestScripts::model()
{
    Folder folder;
    folder.write("b.ols", "GET VER\n");
    folder.write("a.ols", "  one \ntwo");
    support::RecordingHub hub;
    Scripts store(hub, folder.name, "ols");
    receiver::model::Scripts scripts(store, false);
    QCOMPARE(scripts.roleNames().value(256), QByteArray("name"));
    // Makes the model read the store, which nobody has read before, and the rows are there as soon
    // as the emit returns.
    emit scripts.update();
    QCOMPARE(scripts.rowCount(), 2);
    QCOMPARE(scripts.data(scripts.index(1), 256).toString(), QStringLiteral("b"));
    QVERIFY(!scripts.data(scripts.index(1), 257).isValid());

    auto* commands = scripts.commands();
    emit scripts.select(0);
    QCOMPARE(commands->rowCount(), 2);
    // The model shows lines as they stand in the file; the blanks are trimmed only on sending.
    QCOMPARE(commands->data(commands->index(0), 256).toByteArray(), QByteArray("  one \n"));
    QCOMPARE(commands->data(commands->index(1), 256).toByteArray(), QByteArray("two"));

    emit scripts.send(0);
    QCOMPARE(hub.sent(), (QByteArrayList{ "one\r\n", "two\r\n" }));
}

QTEST_GUILESS_MAIN(TestScripts)
#include "tst_scripts.moc"
