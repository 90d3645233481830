/*
 * Plays the receiver to the classes for the file being recorded and for the recording session. A
 * test builds its own recording hub, triggers a read or a write, compares the exact bytes the hub
 * noted, and then feeds answer lines back under the prefix of the request, such as FCur or FSes.
 * What an answer did is read from the data objects and from an observer that counts notifications.
 * A read has to be requested before its answer is fed, and the hub is cleared where a setup read
 * would blur the comparison. The last test goes through the object that owns both classes and the
 * file list.
 */
#include "razero/data/Files.h"
#include "razero/data/files/Current.h"
#include "razero/data/files/List.h"
#include "razero/data/files/Session.h"
#include "razero/data/files/current/IData.h"
#include "razero/data/files/current/Param.h"
#include "razero/data/files/session/IData.h"
#include "receiver/data/control/IComplex.h"
#include "receiver/data/control/IComplexStatus.h"
#include "receiver/data/control/IEnum.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"
#include "utils/Format.h"
#include "utils/data/control/IString.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <functional>
#include <utility>

namespace {

// Counts notifications instead of storing them, so a test can tell an answer that was taken, even
// one that reset the data, from an answer that was ignored.
class Observer : public receiver::data::control::IReadOnlyObserver
{
public:
    void dataUpdated() override { ++updates; }
    void errorOccured() override { ++errors; }
    int updates = 0;
    int errors = 0;
};

// Stands in for a real field converter in the Param test: an empty optional says the field can't
// be read, and every other field comes back unchanged as text.
std::optional<QString> echo(QByteArrayView field)
{
    if (field == "bad")
        return std::nullopt;
    return QString::fromLatin1(field);
}

} // namespace

// Each slot builds its own hub, so no sent line or pending read carries over from one test to the
// next. A slot with a _data partner runs once for each row of that partner.
class TestFilesCurrent : public QObject
{
    Q_OBJECT

private slots:
    // The file being recorded.

    void currentFileAnswer()
    {
        support::RecordingHub hub;
        razero::data::files::Current current(hub);
        Observer observer;
        // Attached before the request, so that the count checked at the end covers every answer
        // from the first on.
        current.complex().attachObserver(&observer);
        auto const& data = current.data();

        current.complex().request();
        // The first request goes out inside request() itself, without the event loop running. The
        // FCur between the dollar signs is the prefix under which the answers below are fed.
        QCOMPARE(hub.sent(), QByteArrayList{ "$FCur$GET,INTMEM,FILE\r\n" });

        // The second field is the name, the third the creation time in seconds since 1970 in UTC,
        // and the last the size in bytes. 86400 seconds are exactly one day, hence 02.01.1970
        // 00:00:00.
        hub.respond("0,A0001,86400,1,2048\r\n", "FCur");
        QCOMPARE(observer.updates, 1);
        QVERIFY(data.writing());
        QCOMPARE(data.name(), QStringLiteral("A0001"));
        QCOMPARE(data.createTime(), QStringLiteral("02.01.1970 00:00:00"));
        // The literal above pins the format and the time zone; this comparison ties the text to
        // the shared formatter, so a local time zone slipping in would show.
        QCOMPARE(data.createTime(),
                 utils::Format::dateTime(QDateTime(QDate(1970, 1, 2), QTime(0, 0), QTimeZone::utc())));
        QCOMPARE(data.size(), utils::Format::fileSize(2048));

        // An unreadable time keeps the text it had; the other fields follow.
        hub.respond("0,A0002,abc,1,100\r\n", "FCur");
        QCOMPARE(data.name(), QStringLiteral("A0002"));
        QCOMPARE(data.createTime(), QStringLiteral("02.01.1970 00:00:00"));
        QCOMPARE(data.size(), utils::Format::fileSize(100));

        // This answer is understood: no file is being recorded. It sets the text for missing data
        // but leaves the name of the last file in place.
        hub.respond("NO,FILE\r\n", "FCur");
        QVERIFY(!data.writing());
        QCOMPARE(data.noData(), QStringLiteral("No Data"));
        QCOMPARE(data.name(), QStringLiteral("A0002"));

        // Without the line end the answer is not understood.
        hub.respond("NO,FILE", "FCur");
        // Writing stays false as after the previous answer, so the emptied text of noData() is
        // what tells the two cases apart.
        QVERIFY(!data.writing());
        QCOMPARE(data.noData(), QString());

        // Another feature's answer is not taken.
        hub.respond("0,B,0,1,1\r\n", "FCurX");
        // Four answers came under FCur and each notified once, the one that was not understood
        // included. The answer under FCurX adds nothing, so the prefix has to match as a whole and
        // not just at its start.
        QCOMPARE(observer.updates, 4);
        current.complex().idle();
    }

    void fieldRenewsItsTextOnlyWhenTheRawFieldChanges()
    {
        // The converter is handed in, so the caching of the raw field is tested apart from any
        // real field format.
        razero::data::files::current::Param param(&echo);
        // The result of set() says whether the text was renewed: true for a new field, false for
        // the same raw bytes again, and false for a field the converter rejects, which leaves the
        // old text standing.
        QVERIFY(param.set("A0001"));
        QVERIFY(!param.set("A0001"));
        QVERIFY(!param.set("bad"));
        QCOMPARE(param.text(), QStringLiteral("A0001"));
        // Forgetting the raw field keeps the text on show but makes the next field count as new,
        // even when its bytes are the same.
        param.clearRaw();
        QCOMPARE(param.text(), QStringLiteral("A0001"));
        QVERIFY(param.set("A0001"));
    }

    void sameAnswerAfterIdleRenewsEveryText()
    {
        support::RecordingHub hub;
        razero::data::files::Current current(hub);
        // The raw fields are reached through the concrete response class, so this cast holds only
        // as long as data() hands out a Response.
        auto& response = static_cast<razero::data::files::current::Response&>(current.data());
        current.complex().request();
        hub.respond("0,A0001,86400,1,2048\r\n", "FCur");
        current.complex().idle();
        // Going idle drops the raw bytes while the texts stay readable. With the raw bytes kept,
        // the same answer after the next request would look unchanged and its texts would not be
        // renewed.
        QCOMPARE(response.nameParam().raw(), QByteArray());
        QCOMPARE(response.name(), QStringLiteral("A0001"));

        current.complex().request();
        hub.respond("0,A0001,86400,1,2048\r\n", "FCur");
        // Raw bytes present again in all three fields show that the repeated answer was processed
        // in full and not skipped as a duplicate.
        QCOMPARE(response.nameParam().raw(), QByteArray("A0001"));
        QCOMPARE(response.createTimeParam().raw(), QByteArray("86400"));
        QCOMPARE(response.sizeParam().raw(), QByteArray("2048"));
        current.complex().idle();
    }

    void pollerStopsWhenTheDeviceGoesAway()
    {
        support::RecordingHub hub;
        razero::data::files::Current current(hub);
        Observer observer;
        current.complex().attachObserver(&observer);

        // Started before the first request, so the time measured covers the whole gap between the
        // first and the second request.
        QElapsedTimer clock;
        clock.start();
        current.complex().request();
        hub.respond("0,A0001,86400,1,2048\r\n", "FCur");
        QVERIFY(current.data().writing());
        // The second request comes from the poller by itself, since the test calls request() just
        // once. Ten seconds is a generous limit for slow machines, while the lower bound of 1500
        // ms below catches a poller that repeats at once.
        QVERIFY(hub.waitSent(2, 10000));
        QVERIFY(clock.elapsed() >= 1500);

        hub.disconnectDevice();
        // Losing the device ends the recording state at once, without waiting for an answer.
        QVERIFY(!current.data().writing());
        // Taken after the disconnect, because losing the device may itself notify. What is tested
        // is that the late answer adds nothing to it.
        int const updates = observer.updates;
        hub.respond("0,A0001,86400,1,2048\r\n", "FCur");
        QCOMPARE(observer.updates, updates);
        // Longer than the 1500 ms used as the lower bound above, so a poller still running would
        // have time to send a third request.
        QTest::qWait(2300);
        QCOMPARE(hub.sent().size(), 2);
    }

    void sendsWithoutWaiting_data()
    {
        // The operation is 0 for start, 1 for stop and 2 for close. The period is used by start
        // alone; the other rows leave it empty.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("start, period 5") << 0 << "5" << QByteArray("$FStart$$SET,PORT,FILE,MSG,MSM_NME,5\r\n");
        QTest::newRow("start, period 0.1") << 0 << "0.1" << QByteArray("$FStart$$SET,PORT,FILE,MSG,MSM_NME,0.1\r\n");
        // Stopping is the same command as starting, with a period of 0.
        QTest::newRow("stop") << 1 << "" << QByteArray("$FStop$$SET,PORT,FILE,MSG,MSM_NME,0\r\n");
        QTest::newRow("close") << 2 << "" << QByteArray("$FClose$SET,INTMEM,FILE,CLOSE\r\n");
    }

    void sendsWithoutWaiting()
    {
        QFETCH(int, operation);
        QFETCH(QString, period);
        QFETCH(QByteArray, line);
        support::RecordingHub hub;
        // A const object is enough: these commands need no read beforehand and leave the state of
        // the current file alone.
        razero::data::files::Current const current(hub);
        if (operation == 0)
            current.startDefaultMessages(period);
        else if (operation == 1)
            current.stopDefaultMessages();
        else
            current.closeFile();
        QCOMPARE(hub.sent(), QByteArrayList{ line });
    }

    void startRefusesAPeriodThatWouldBreakTheLine()
    {
        support::RecordingHub hub;
        razero::data::files::Current const current(hub);
        // The period is put into the command as text. This one holds a line end and a second
        // complete command, which would close the file if it reached the wire.
        current.startDefaultMessages(QStringLiteral("1\r\n$FClose$SET,INTMEM,FILE,CLOSE"));
        QVERIFY(hub.sent().isEmpty());
        // The refusal is reported on the hub, so it is not silent.
        QCOMPARE(hub.errors().size(), 1);
    }

    void startPeriodsAreTheMessagePeriods()
    {
        support::RecordingHub hub;
        razero::data::files::Current current(hub);
        QStringList const periods = current.data().startPeriods();
        // Count and both ends are checked, so an entry added or dropped, or a changed order at
        // either end, shows up here.
        QCOMPARE(periods.size(), 13);
        QCOMPARE(periods.first(), QStringLiteral("0.1"));
        QCOMPARE(periods.last(), QStringLiteral("60"));
    }

    // The recording session.

    void sessionAnswer_data()
    {
        // An index of -1 stands for no choice. For the overflow action STOP is 0 and ERASE is 1;
        // for the file name suffix INDEX is 0 and TIME is 1.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("emm");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("durationTitle");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("prefixTitle");
        QTest::addColumn<qint64>("fname");
        QString const minutes = "File duration, min";
        QString const title = "File prefix";
        // An empty prefix is a valid value: the two commas in a row still make four fields, and
        // the title stays.
        QTest::newRow("empty prefix") << QByteArray("STOP,30,,INDEX\r\n") << 0LL << "30" << minutes << "" << title << 0LL;
        QTest::newRow("all four") << QByteArray("ERASE,60,LOG,TIME\r\n") << 1LL << "60" << minutes << "LOG" << title
                                  << 1LL;
        // The bytes are read as Latin-1, so the single byte E9 becomes one letter. Zero minutes is
        // kept as a value and not taken for a missing one.
        QTest::newRow("Latin-1 prefix, zero minutes")
            << QByteArray("ERASE,0,\xE9t\xE9,TIME\r\n") << 1LL << "0" << minutes << QString::fromLatin1("\xE9t\xE9")
            << title << 1LL;
        // An answer with a field too few is rejected as a whole: even the fields that could be
        // read are reset, and the titles of duration and prefix go with them.
        QTest::newRow("three fields") << QByteArray("STOP,30,LOG\r\n") << -1LL << "" << "" << "" << "" << -1LL;
        QTest::newRow("no line end") << QByteArray("STOP,30,LOG,INDEX") << -1LL << "" << "" << "" << "" << -1LL;
        // With four fields and a line end the answer is accepted, so duration and prefix are
        // taken. The keys are compared exactly, so the lower-case stop matches no choice and gives
        // -1.
        QTest::newRow("unknown keys") << QByteArray("stop,5,X,NONE\r\n") << -1LL << "5" << minutes << "X" << title
                                      << -1LL;
    }

    void sessionAnswer()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, emm);
        QFETCH(QString, duration);
        QFETCH(QString, durationTitle);
        QFETCH(QString, prefix);
        QFETCH(QString, prefixTitle);
        QFETCH(qint64, fname);
        support::RecordingHub hub;
        razero::data::files::Session session(hub);
        Observer observer;
        session.complex().attachObserver(&observer);
        auto const& data = session.data();

        // A full answer first, so that a bad one has something to reset.
        session.complex().request();
        // Each value differs from what the rows expect for a bad answer, so a value left over from
        // here would be noticed.
        hub.respond("ERASE,15,OLD,TIME\r\n", "FSes");
        session.complex().request();
        QCOMPARE(hub.sent().last(), QByteArray("$FSes$GET,INTMEM,SESSION\r\n"));
        hub.respond(body, "FSes");

        // One update for each of the two answers. A malformed one notifies too, because it resets
        // what is on show.
        QCOMPARE(observer.updates, 2);
        QCOMPARE(data.emmMode().index(), emm);
        // Name and choices of the two selections stay in place when the answer is bad, unlike the
        // titles of duration and prefix, which become empty.
        QCOMPARE(data.emmMode().name(), QStringLiteral("Storage overflow action"));
        QCOMPARE(data.emmMode().aliases(), (QStringList{ "Stop record file", "Erase oldest file" }));
        QCOMPARE(data.fnameMode().index(), fname);
        QCOMPARE(data.fnameMode().name(), QStringLiteral("File name suffix"));
        QCOMPARE(data.fnameMode().aliases(), (QStringList{ "Ordinal number", "Time" }));
        QCOMPARE(data.fileDuration().value(), duration);
        QCOMPARE(data.fileDuration().name(), durationTitle);
        QCOMPARE(data.fnamePrefix().value(), prefix);
        QCOMPARE(data.fnamePrefix().name(), prefixTitle);
    }

    void sessionChangeSendsAllFourValuesAndReadsBack()
    {
        support::RecordingHub hub;
        razero::data::files::Session session(hub);
        session.complex().request();
        hub.respond("STOP,30,LOG,INDEX\r\n", "FSes");
        // Drops the first read, so the positions checked below count from the first write.
        hub.clear();

        session.sendEmmMode(1);
        session.sendFileDuration(QStringLiteral("60"));
        session.sendFnameMode(1);

        // Each write goes at once; the read-back asked after the first is
        // out, and the one asked after the last goes when that is answered.
        QCOMPARE(hub.sent().size(), 4);
        // Position 0 is the first write and 1 its read-back; 2 and 3 are the later writes, which
        // don't wait for that answer.
        QCOMPARE(hub.sent().at(1), QByteArray("$FSes$GET,INTMEM,SESSION\r\n"));
        // The last write carries the two earlier changes as well: ERASE and 60 from the calls
        // before, TIME from this one, and LOG as it was read.
        QCOMPARE(hub.sent().at(3), QByteArray("$SET,INTMEM,SESSION,ERASE,60,LOG,TIME\r\n"));
        // This answers the read sent after the first write, so it still has 30 and INDEX. It is
        // older than the last two writes.
        hub.respond("ERASE,30,LOG,INDEX\r\n", "FSes");
        QCOMPARE(hub.sent().size(), 5);
        QCOMPARE(hub.sent().at(4), QByteArray("$FSes$GET,INTMEM,SESSION\r\n"));
        QCOMPARE(session.data().emmMode().index(), 1);
        // The suffix stays at TIME although the answer just fed says INDEX: a late answer must not
        // undo a newer change on the screen.
        QCOMPARE(session.data().fnameMode().index(), 1);
    }

    // A write carries all four values: none goes out before the receiver's
    // values are read, whichever value the user changed; the status line
    // says why. Once they are read, the change goes out over them.
    void noWriteBeforeTheSessionIsRead_data()
    {
        // An empty answer means that none is fed at all. The disconnect comes after the answer, so
        // that row loses values that had already been read.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("disconnect");
        QTest::addColumn<bool>("sent");
        QTest::newRow("read not answered") << QByteArray() << false << false;
        QTest::newRow("unreadable answer") << QByteArray("STOP,30\r\n") << false << false;
        QTest::newRow("read of the device that went away") << QByteArray("STOP,30,LOG,INDEX\r\n") << true << false;
        QTest::newRow("read answered") << QByteArray("STOP,30,LOG,INDEX\r\n") << false << true;
    }

    void noWriteBeforeTheSessionIsRead()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, disconnect);
        QFETCH(bool, sent);
        using Edit = std::function<void(razero::data::files::Session&)>;
        // Each line is STOP,30,LOG,INDEX with just the edited value replaced, which shows that the
        // other three are carried over from the read.
        QList<std::pair<Edit, QByteArray>> const edits{
            { [](auto& s) { s.sendEmmMode(1); }, "$SET,INTMEM,SESSION,ERASE,30,LOG,INDEX\r\n" },
            { [](auto& s) { s.sendFileDuration(QStringLiteral("45")); }, "$SET,INTMEM,SESSION,STOP,45,LOG,INDEX\r\n" },
            { [](auto& s) { s.sendFnamePrefix(QStringLiteral("P")); }, "$SET,INTMEM,SESSION,STOP,30,P,INDEX\r\n" },
            { [](auto& s) { s.sendFnameMode(1); }, "$SET,INTMEM,SESSION,STOP,30,LOG,TIME\r\n" },
        };
        for (auto const& [edit, line] : edits) {
            // Hub and session are new for each edit; otherwise the change of one edit would turn
            // up in the line of the next.
            support::RecordingHub hub;
            razero::data::files::Session session(hub);
            session.complex().request();
            if (!answer.isEmpty())
                hub.respond(answer, "FSes");
            if (disconnect)
                hub.disconnectDevice();
            // The read from the setup is dropped, so an empty list below means that the edit
            // itself sent nothing.
            hub.clear();
            edit(session);
            if (sent) {
                // The write comes first and the read-back after it, so the answer reflects the
                // value just written.
                QCOMPARE(hub.sent(), (QByteArrayList{ line, "$FSes$GET,INTMEM,SESSION\r\n" }));
                QVERIFY(hub.errors().isEmpty());
            } else {
                QVERIFY2(hub.sent().isEmpty(), hub.sent().join(' '));
                QCOMPARE(hub.errors().size(), 1);
            }
        }
    }

    void suffixOutsideTheChoicesIsSentEmpty()
    {
        support::RecordingHub hub;
        razero::data::files::Session session(hub);
        session.complex().request();
        hub.respond("ERASE,60,LOG,TIME\r\n", "FSes");
        hub.clear();

        // There are two choices, 0 and 1. The index 5 is not refused: the write goes out with its
        // last field empty, and the selection then shows no choice.
        session.sendFnameMode(5);
        QCOMPARE(hub.sent().first(), QByteArray("$SET,INTMEM,SESSION,ERASE,60,LOG,\r\n"));
        QCOMPARE(session.data().fnameMode().index(), -1);
    }

    void prefix_data()
    {
        QTest::addColumn<QString>("prefix");
        // An empty line marks a prefix that has to be refused. The comma separates the fields and
        // the dollar sign opens a command, so either would change how the line is read.
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << "LOG_1" << QByteArray("$SET,INTMEM,SESSION,STOP,30,LOG_1,INDEX\r\n");
        QTest::newRow("empty") << "" << QByteArray("$SET,INTMEM,SESSION,STOP,30,,INDEX\r\n");
        // The letter goes out as the single byte E9, which matches how the answers are read.
        QTest::newRow("Latin-1") << QString::fromLatin1("B\xE9") << QByteArray("$SET,INTMEM,SESSION,STOP,30,B\xE9,INDEX\r\n");
        QTest::newRow("comma") << "A,B" << QByteArray();
        QTest::newRow("dollar") << "A$" << QByteArray();
        QTest::newRow("star") << "A*1" << QByteArray();
        QTest::newRow("line break") << "A\r\n$SET,X" << QByteArray();
        QTest::newRow("tab") << "A\tB" << QByteArray();
        QTest::newRow("DEL") << QString("A") + QChar(0x7f) << QByteArray();
    }

    void prefix()
    {
        QFETCH(QString, prefix);
        QFETCH(QByteArray, line);
        support::RecordingHub hub;
        razero::data::files::Session session(hub);
        session.complex().request();
        hub.respond("STOP,30,OLD,INDEX\r\n", "FSes");
        hub.clear();

        // The same call serves accepted and refused prefixes; the row's line decides which outcome
        // is checked.
        session.sendFnamePrefix(prefix);

        if (line.isEmpty()) {
            QVERIFY(hub.sent().isEmpty());
            QCOMPARE(hub.errors().size(), 1);
            // A refused prefix must not stay on show as if it had been set, so the value read
            // before is still there.
            QCOMPARE(session.data().fnamePrefix().value(), QStringLiteral("OLD"));
        } else {
            QCOMPARE(hub.sent(), (QByteArrayList{ line, "$FSes$GET,INTMEM,SESSION\r\n" }));
            QVERIFY(hub.errors().isEmpty());
        }
    }

    // The file store as a whole.

    void rootHandsOutItsParts()
    {
        support::RecordingHub hub;
        QTemporaryDir dir;
        // The settings live in a temporary folder, so the test neither reads nor changes the
        // settings of the user running it.
        settings::Collection settings(dir.filePath("settings.ini"));
        razero::data::Files files(hub, settings.connection());
        files.current().closeFile();
        files.session().complex().request();
        files.list().complex().request();
        // All three lines go out in the order of the calls although no answer came in between, so
        // the parts don't wait for one another. Each has its own prefix, which keeps their answers
        // apart.
        QCOMPARE(hub.sent(), (QByteArrayList{ "$FClose$SET,INTMEM,FILE,CLOSE\r\n", "$FSes$GET,INTMEM,SESSION\r\n",
                                              "$FList$GET,INTMEM,LIST\r\n" }));
    }
};

// A core application is enough here: the poller and the waits need an event loop but no display.
QTEST_GUILESS_MAIN(TestFilesCurrent)
#include "tst_files_current.moc"
