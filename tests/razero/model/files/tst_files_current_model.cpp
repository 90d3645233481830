#include "razero/data/Files.h"
#include "razero/data/files/Current.h"
#include "razero/data/files/current/command/Info.h"
#include "razero/model/Files.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/ComplexStatus.h"
#include "receiver/data/control/PollTurns.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using razero::model::files::Current;

namespace {

QByteArray const poll = "$FCur$GET,INTMEM,FILE\r\n";
QByteArray const stopLine = "$FStop$$SET,PORT,FILE,MSG,MSM_NME,0\r\n";
QByteArray const closeLine = "$FClose$SET,INTMEM,FILE,CLOSE\r\n";
QByteArray const recording = "0,A0001,86400,1,2048\r\n";
QByteArray const nothing = "NO,FILE\r\n";

using Poller = receiver::data::control::ComplexStatus<razero::protocol::command::Format,
                                                      razero::data::files::current::command::Info>;

// The files page over the real data layer and hub, with its settings in a
// throw-away file. Every send and every signal of the current file is
// written down in order.
struct Fixture
{
    explicit Fixture(QString const& storedPeriod = QString(), bool closeMessages = false)
    {
        auto& file = settings.receiver().razero().file();
        if (!storedPeriod.isNull())
            file.current().startPeriod().setValue(storedPeriod);
        file.current().closeMessages().setValue(closeMessages);
        data = std::make_unique<razero::data::Files>(hub, settings.connection());
        model = std::make_unique<razero::model::Files>(file, *data);
        QObject::connect(&hub.hub(), &receiver::Signals::send, &hub, [this](QByteArray const& line) {
            calls.append(QString::fromLatin1(line.trimmed()));
        });
        note(&Current::writingChanged, "writingChanged");
        note(&Current::noDataChanged, "noDataChanged");
        note(&Current::closeFileOccured, "closeFileOccured");
        QObject::connect(&current(), &Current::modelReset, &current(), [this] { calls.append("modelReset"); });
    }

    Current& current() { return *model->current(); }
    bool polling() { return dynamic_cast<Poller&>(data->current().complex()).polling(); }

    void note(void (Current::*signal)(), QString const& name)
    {
        QObject::connect(&current(), signal, &current(), [this, name] { calls.append(name); });
    }

    QTemporaryDir dir;
    settings::Collection settings{dir.filePath(QStringLiteral("ViziziZIDU.ini"))};
    support::RecordingHub hub;
    std::unique_ptr<razero::data::Files> data;
    std::unique_ptr<razero::model::Files> model;
    QStringList calls;
};

} // namespace

class TestFilesCurrentModel : public QObject
{
    Q_OBJECT

private slots:
    void oneRowOfTheRecordedFile()
    {
        Fixture f;
        QCOMPARE(f.current().roleNames(),
                 (QHash<int, QByteArray>{ { 256, "name" }, { 257, "createTime" }, { 258, "size" } }));
        QCOMPARE(f.current().rowCount(), 1);
        QVERIFY(!f.current().writing());
        QVERIFY(f.current().noData().isEmpty());

        emit f.current().update();
        f.hub.respond(recording, "FCur");

        QVERIFY(f.current().writing());
        QModelIndex const row = f.current().index(0);
        QCOMPARE(row.data(256).toString(), QStringLiteral("A0001"));
        QCOMPARE(row.data(257).toString(), QStringLiteral("02.01.1970 00:00:00"));
        QCOMPARE(row.data(258).toString(), f.data->current().data().size());
        QVERIFY(!row.data(259).isValid());
        QCOMPARE(f.current().rowCount(), 1);
    }

    // From recording to nothing recorded and back; the row is rebuilt only
    // while a file is recorded, and nothing is announced without a change.
    void writingAndNoData()
    {
        Fixture f;
        emit f.current().update();
        QCOMPARE(f.calls, QStringList{ poll.trimmed() });
        f.calls.clear();

        f.hub.respond(recording, "FCur");
        QCOMPARE(f.calls, (QStringList{ "writingChanged", "modelReset" }));
        f.calls.clear();
        f.hub.respond(recording, "FCur");
        QCOMPARE(f.calls, QStringList{ "modelReset" });
        f.calls.clear();

        f.hub.respond(nothing, "FCur");
        QCOMPARE(f.calls, (QStringList{ "writingChanged", "noDataChanged" }));
        QCOMPARE(f.current().noData(), QStringLiteral("No Data"));
        f.calls.clear();
        f.hub.respond(nothing, "FCur");
        QVERIFY(f.calls.isEmpty());
    }

    // Leaving the page, or losing the receiver, empties what is shown at once
    // and stops the polling; the next visit shows the recording again.
    void stopsOnIdleAndOnDisconnection_data()
    {
        QTest::addColumn<bool>("disconnect");
        QTest::newRow("page left") << false;
        QTest::newRow("receiver gone") << true;
    }

    void stopsOnIdleAndOnDisconnection()
    {
        QFETCH(bool, disconnect);
        Fixture f;
        emit f.model->update();
        f.hub.respond(recording, "FCur");
        QVERIFY(f.current().writing());
        QVERIFY(f.polling());
        f.calls.clear();

        if (disconnect)
            f.hub.disconnectDevice();
        else
            emit f.model->idle();

        QCOMPARE(f.calls, QStringList{ "writingChanged" });
        QVERIFY(!f.current().writing());
        QVERIFY(!f.polling());
        f.hub.respond(recording, "FCur");
        QVERIFY(!f.current().writing());

        emit f.model->update();
        QVERIFY(f.polling());
        f.hub.respond(recording, "FCur");
        QVERIFY(f.current().writing());
    }

    // Polling stops, the messages stop only when asked for, the file closes,
    // the list is read again and polling starts again, in this order. (The
    // list's request is made by the page as closeFileOccured is emitted, so
    // it is written down just before that signal.)
    void closeSequence_data()
    {
        QTest::addColumn<bool>("closeMessages");
        QTest::addColumn<QStringList>("calls");
        QStringList const head{ "writingChanged" };
        QStringList const tail{ closeLine.trimmed(), "$FList$GET,INTMEM,LIST", "closeFileOccured", poll.trimmed() };
        QTest::newRow("messages stopped") << true << head + QStringList{ stopLine.trimmed() } + tail;
        QTest::newRow("messages kept") << false << head + tail;
    }

    void closeSequence()
    {
        QFETCH(bool, closeMessages);
        QFETCH(QStringList, calls);
        Fixture f(QString(), closeMessages);
        emit f.current().update();
        f.hub.respond(recording, "FCur");
        f.calls.clear();

        emit f.current().closeFile();

        QCOMPARE(f.calls, calls);
        QVERIFY(f.polling());
    }

    void closeMessagesIsStored()
    {
        Fixture f;
        QSignalSpy spy(&f.current(), &Current::closeMessagesChanged);
        QVERIFY(!f.current().closeMessages());
        QVERIFY(f.current().setProperty("closeMessages", true));
        QVERIFY(f.current().closeMessages());
        QVERIFY(f.settings.receiver().razero().file().current().closeMessages().value());
        QCOMPARE(spy.count(), 1);
    }

    // The default messages start at the chosen period; a stored period that
    // is not offered leaves the first one chosen, and the stored text as it was.
    void startDefaultMessages_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("stored period") << "5" << QByteArray("$FStart$$SET,PORT,FILE,MSG,MSM_NME,5\r\n");
        QTest::newRow("not offered") << "4" << QByteArray("$FStart$$SET,PORT,FILE,MSG,MSM_NME,0.1\r\n");
        QTest::newRow("empty") << "" << QByteArray("$FStart$$SET,PORT,FILE,MSG,MSM_NME,0.1\r\n");
        QTest::newRow("default") << QString() << QByteArray("$FStart$$SET,PORT,FILE,MSG,MSM_NME,1\r\n");
    }

    void startDefaultMessages()
    {
        QFETCH(QString, stored);
        QFETCH(QByteArray, line);
        Fixture f(stored);
        QCOMPARE(f.current().startPeriod()->values(), f.data->current().data().startPeriods());
        emit f.current().startDefaultMessages();
        QCOMPARE(f.hub.sent(), QByteArrayList{ line });
        if (!stored.isNull())
            QCOMPARE(f.settings.receiver().razero().file().current().startPeriod().value(), stored);
    }

    void chosenPeriodIsUsed()
    {
        Fixture f;
        qsizetype const index = f.current().startPeriod()->values().indexOf(QStringLiteral("60"));
        f.current().startPeriod()->setIndex(index);
        emit f.current().startDefaultMessages();
        QCOMPARE(f.hub.sent(), QByteArrayList{ "$FStart$$SET,PORT,FILE,MSG,MSM_NME,60\r\n" });
        QCOMPARE(f.settings.receiver().razero().file().current().startPeriod().value(), QStringLiteral("60"));
    }

    // The page asks for all three panels, and leaves only the polling one.
    void pageUpdateAndIdle()
    {
        Fixture f;
        emit f.model->update();
        QCOMPARE(f.hub.sent(), (QByteArrayList{ poll, "$FSes$GET,INTMEM,SESSION\r\n", "$FList$GET,INTMEM,LIST\r\n" }));
        QVERIFY(f.polling());
        f.hub.clear();
        emit f.model->idle();
        QVERIFY(!f.polling());
        QVERIFY(f.hub.sent().isEmpty());
    }

    // The list and the record parameters the receiver was silent on are
    // asked again while the page is shown (one request a time-out, the
    // time-out doubling up to the longest, the page's reads in turn), and no
    // more once it is left.
    void silentReadsAreAskedAgainOnlyWhileShown()
    {
        Fixture f;
        QByteArray const list = "$FList$GET,INTMEM,LIST\r\n";
        QByteArray const session = "$FSes$GET,INTMEM,SESSION\r\n";
        emit f.model->update();
        QTRY_VERIFY_WITH_TIMEOUT(f.hub.sent().count(list) >= 2 && f.hub.sent().count(session) >= 2,
                                 int(3 * receiver::data::control::PollTurns::quietest + receiver::data::control::PollTurns::unknown));
        emit f.model->idle();
        f.hub.clear();
        QTest::qWait(int(2 * receiver::data::control::PollTurns::quietest));
        QCOMPARE(f.hub.sent().count(list), 0);
        QCOMPARE(f.hub.sent().count(session), 0);
    }
};

QTEST_GUILESS_MAIN(TestFilesCurrentModel)
#include "tst_files_current_model.moc"
