/*
 * Tests the file-list model from the request on the hub to the rows, count, selection and sorting
 * a view sees, and the two ways of deleting files. A test usually reads a three-file list through
 * the Fixture, emits a signal as the view would, feeds in the receiver's answers and compares the
 * sent lines and the order of the signals. Answers are matched by id: "FList" for the list, "FDel"
 * for a single removal and "FDlAll" for a run over several names. Tests that clear the hub's
 * record do so to leave out the earlier requests.
 */
#include "ListFixture.h"

#include "../../data/ReceiverWire.h"
#include "../../data/Silences.h"
#include "receiver/data/control/IComplex.h"

#include <QLocale>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace test;

class TestFilesListModel : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the default locale once, before the first test, so that texts formatted with it do not
    // depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void readsRowsAndSelectsTheFirst()
    {
        Fixture f;
        // The roles count up from Qt::UserRole, which is 256; the tests below use these numbers
        // directly.
        QCOMPARE(f.files().roleNames(),
                 (QHash<int, QByteArray>{ { 256, "name" }, { 257, "size" }, { 258, "date" } }));
        QCOMPARE(f.files().rowCount(), 0);
        QSignalSpy selected(&f.files(), &razero::model::files::list::Files::selectedNameChanged);
        QSignalSpy total(&f.files(), &razero::model::files::list::Files::totalChanged);

        // The closing line adds 4 files that are counted but not listed: 3 rows and a total of 7.
        f.read(threeFiles + "and 4 more files\r\n");

        QCOMPARE(f.hub.sent(), QByteArrayList{ listRequest });
        QCOMPARE(f.rows(), (QStringList{ "B10", "B9", QString::fromLatin1("\xE9t\xE9.log") }));
        // The receiver sent "2024-04-30 08:00:00"; the view gets the day first.
        QCOMPARE(f.files().index(1).data(258).toString(), QStringLiteral("30.04.2024 08:00:00"));
        QCOMPARE(f.files().selectedName(), QStringLiteral("B10"));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(f.files().total(), 7);
        QCOMPARE(total.count(), 1);
        QCOMPARE(f.files().selectedItemSize(), 2048);
        // names() gives the receiver's own bytes, while the Name role gives text. The removal
        // commands need the bytes.
        QCOMPARE(f.files().names(), (QByteArrayList{ "B10", "B9", "\xE9t\xE9.log" }));

        QTest::ignoreMessage(QtDebugMsg, "file list: no role 300");
        QVERIFY(!f.files().index(0).data(300).isValid());

        // A name that is not in the list is accepted as the selection; its size then reads -1.
        f.files().setSelectedName(QStringLiteral("gone"));
        QCOMPARE(f.files().selectedItemSize(), -1);
    }

    // Which file stays selected when a new list arrives.
    void selectionAfterANewList_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QByteArray>("next");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("changes");
        QTest::newRow("still listed") << "B9" << QByteArray("B9,100,2024-04-30 08:00:00\r\nC,1,2024-04-30 08:00:00\r\n")
                                      << "B9" << 0;
        // "B9" is gone from the new list, so the selection moves to the first row, "C", with one
        // signal.
        QTest::newRow("no longer listed") << "B9" << QByteArray("C,1,2024-04-30 08:00:00\r\n") << "C" << 1;
        // With no first row to move to, the old name stays selected, ready for a later list that
        // has it again.
        QTest::newRow("empty list keeps it") << "B9" << QByteArray("\r\n") << "B9" << 0;
        QTest::newRow("refused read keeps it") << "B9" << QByteArray("ANS,CMD,FAILED") << "B9" << 0;
    }

    void selectionAfterANewList()
    {
        QFETCH(QString, selected);
        QFETCH(QByteArray, next);
        QFETCH(QString, expected);
        QFETCH(int, changes);
        Fixture f;
        f.read(threeFiles);
        f.files().setSelectedName(selected);
        // Both spies start after the first list and the selection, so they count what the second
        // answer causes.
        QSignalSpy spy(&f.files(), &razero::model::files::list::Files::selectedNameChanged);
        QSignalSpy total(&f.files(), &razero::model::files::list::Files::totalChanged);

        f.read(next);

        QCOMPARE(f.files().selectedName(), expected);
        QCOMPARE(spy.count(), changes);
        // Expected once in every case, also after a refusal and when the selection does not
        // change.
        QCOMPARE(total.count(), 1);
        // When no rows are left the count must read 0, not the -1 that stands for a list not yet
        // read.
        if (f.files().rowCount() == 0)
            QCOMPARE(f.files().total(), 0);
    }

    // The receiver's last whole list stays shown, with its count and the
    // file selected, while an answer of it comes cut short or spoilt on the
    // line, also once the receiver has been silent on the read and it is
    // asked again; the next whole answer is shown.
    void aCutShortAnswerKeepsTheLastList_data()
    {
        QTest::addColumn<QByteArray>("cut");
        // The new list starts with "C", so a damaged answer taken over even in part would change
        // the first row.
        QByteArray const frame = frames::answer("FList", "INTMEM,LIST", "C,1,2024-04-30 08:00:00\r\n" + threeFiles);
        for (auto const& [name, cut] : frames::cutShort(frame))
            QTest::newRow(name) << cut;
    }

    void aCutShortAnswerKeepsTheLastList()
    {
        QFETCH(QByteArray, cut);
        Fixture f;
        ReceiverWire wire(f.hub);
        emit f.model->update();
        wire.answer("FList", "INTMEM,LIST", threeFiles + "and 4 more files\r\n");
        f.files().setSelectedName(QStringLiteral("B9"));
        QStringList const listed = f.rows();
        QCOMPARE(listed.size(), 3);
        // These two spies catch a list that is emptied and filled again with the same rows, which
        // comparing the rows afterwards would miss.
        QSignalSpy removed(&f.files(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&f.files(), &QAbstractItemModel::modelReset);

        Silences silences(f.files());
        // Attached after the first answer has arrived, so the count tells of silence on the second
        // read.
        f.data->complex().attachObserver(&silences);
        emit f.model->update();
        // One request for each update(); the damaged answer has not been fed yet.
        QCOMPARE(f.hub.sent().size(), 2);
        wire.feed(cut);
        // Past the read's whole time-out, and asked again.
        QTRY_VERIFY_WITH_TIMEOUT(silences.count > 0, 30000);
        // Takes the number sent at this moment and waits for one more, which shows that the list
        // is still being asked for after the silence.
        int const asked = f.hub.sent().size();
        QVERIFY(f.hub.waitSent(asked + 1, 30000));
        QCOMPARE(f.rows(), listed);
        QCOMPARE(f.files().total(), 7);
        QCOMPARE(f.files().selectedName(), QStringLiteral("B9"));
        QCOMPARE(removed.count(), 0);
        QCOMPARE(reset.count(), 0);

        // A whole answer after the damaged one must be parsed normally, so nothing of the cut
        // bytes may be left in its way.
        wire.answer("FList", "INTMEM,LIST", "C,1,2024-04-30 08:00:00\r\n");
        QCOMPARE(f.rows(), QStringList{ "C" });
        QCOMPARE(f.files().total(), 1);
        // Leaving the panel ends the repeated requests before the objects are taken down.
        emit f.model->idle();
    }

    // No count before the receiver has listed its files (total -1, which
    // the tool bar shows as no number): not while the list is asked, nor
    // after a refusal or an answer cut short, nor once the receiver that
    // listed them has gone; an empty list counts 0.
    void noCountBeforeTheList_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<qsizetype>("total");
        // The empty text stands for no update() at all; the other cases start with a request.
        QTest::newRow("nothing asked") << "" << qsizetype(-1);
        QTest::newRow("asked") << "ask" << qsizetype(-1);
        QTest::newRow("refused") << "refuse" << qsizetype(-1);
        QTest::newRow("cut short") << "cut" << qsizetype(-1);
        QTest::newRow("listed, then gone") << "gone" << qsizetype(-1);
        QTest::newRow("listed empty") << "empty" << qsizetype(0);
    }

    void noCountBeforeTheList()
    {
        QFETCH(QString, before);
        QFETCH(qsizetype, total);
        Fixture f;
        ReceiverWire wire(f.hub);
        // The device is connected first, so that the case "gone" has a connection to lose.
        f.hub.connectDevice();
        QSignalSpy counted(&f.files(), &razero::model::files::list::Files::totalChanged);
        if (!before.isEmpty())
            emit f.model->update();
        if (before == "refuse")
            wire.confirm("FList", false);
        // Dropping the last 8 bytes leaves the frame without its proper end, though its file rows
        // have begun.
        if (before == "cut")
            wire.feed(frames::answer("FList", "INTMEM,LIST", threeFiles).chopped(8));
        if (before == "gone") {
            wire.answer("FList", "INTMEM,LIST", threeFiles);
            // The count is 3 while connected, so the -1 expected afterwards comes from the
            // disconnection.
            QCOMPARE(f.files().total(), 3);
            f.hub.disconnectDevice();
        }
        if (before == "empty")
            wire.answer("FList", "INTMEM,LIST", "\r\n");
        QCOMPARE(f.files().total(), total);
        // The view is told whenever the count may have changed.
        if (total >= 0 || before == "gone")
            QVERIFY(!counted.isEmpty());
        emit f.model->idle();
    }

    void sortingIsKept()
    {
        Fixture f;
        f.read(threeFiles);
        // The same settings object the model works on, so each change can be read back as stored.
        auto& sorting = f.settings.receiver().razero().file().sorting();
        QSignalSpy sorted(&f.files(), &razero::model::files::list::Files::sortedColumnChanged);

        // Column 1 is the size: ascending gives 100, 300, 2048, and so B9, the accented name, B10.
        emit f.files().sortColumn(1);
        QCOMPARE(f.files().sortedColumn(), 1);
        QVERIFY(f.files().ascending());
        QCOMPARE(f.rows(), (QStringList{ "B9", QString::fromLatin1("\xE9t\xE9.log"), "B10" }));
        QCOMPARE(sorting.column().value(), 1);
        QCOMPARE(sorting.order().value(), true);

        // Choosing the sorted column again turns the direction round, and a third time turns it
        // back.
        emit f.files().sortColumn(1);
        QVERIFY(!f.files().ascending());
        QCOMPARE(sorting.order().value(), false);
        emit f.files().sortColumn(1);
        QVERIFY(f.files().ascending());
        QCOMPARE(sorting.order().value(), true);

        // Column -1 means unsorted and brings back the order in which the receiver listed the
        // files.
        emit f.files().sortColumn(-1);
        QCOMPARE(sorting.column().value(), -1);
        QCOMPARE(f.rows(), (QStringList{ "B10", "B9", QString::fromLatin1("\xE9t\xE9.log") }));
        // One signal for each of the four calls, also for the two that changed the direction
        // alone.
        QCOMPARE(sorted.count(), 4);
    }

    // A column that is not there is ignored; rows past the end read nothing.
    void outsideTheList()
    {
        Fixture f;
        f.read(threeFiles);
        QSignalSpy sorted(&f.files(), &razero::model::files::list::Files::sortedColumnChanged);
        // Columns 0 to 2 exist and -1 means unsorted, so 3 and -2 are the nearest values to
        // refuse.
        for (int const column : { 3, -2 }) {
            QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("file list: no column %1").arg(column)));
            emit f.files().sortColumn(column);
        }
        QCOMPARE(sorted.count(), 0);
        QCOMPARE(f.files().sortedColumn(), -1);
        QCOMPARE(f.settings.receiver().razero().file().sorting().column().value(), -1);
        // The three rows end at index 2; row 3 must give an invalid value when data() is called
        // directly as well.
        QVERIFY(!f.files().data(f.files().index(3), razero::model::files::list::Files::Name).isValid());

        // A column stored by hand in the settings file is not used either.
        Fixture edited(9, true);
        // This Fixture has its own folder and file. Column 9 does not exist, so the model starts
        // unsorted.
        QCOMPARE(edited.files().sortedColumn(), -1);
    }

    // The stored order applies to the first list read.
    void storedOrderApplies()
    {
        // Column 0 descending, stored before the model is built; the model reports both before any
        // list has come.
        Fixture f(0, false);
        QCOMPARE(f.files().sortedColumn(), 0);
        QVERIFY(!f.files().ascending());
        f.read(threeFiles);
        // B10 stands before B9 in descending order, so digits in a name are compared as a number,
        // 10 above 9. A comparison by bytes would put B9 first.
        QCOMPARE(f.rows(), (QStringList{ QString::fromLatin1("\xE9t\xE9.log"), "B10", "B9" }));
    }

    // A name from the view reaches the receiver as the receiver spells it, and
    // only when it is in the list. The view hands text over as UTF-8.
    void removeFileSendsListedNamesOnly_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArrayList>("sent");
        QTest::newRow("plain name") << QByteArray("B9") << QByteArrayList{ removeLine("FDel", "B9") };
        // The view's UTF-8 form has the bytes C3 A9 where the list has E9; the command must carry
        // the listed E9.
        QTest::newRow("accented name as text")
            << QString::fromLatin1("\xE9t\xE9.log").toUtf8() << QByteArrayList{ removeLine("FDel", "\xE9t\xE9.log") };
        QTest::newRow("accented name as listed")
            << QByteArray("\xE9t\xE9.log") << QByteArrayList{ removeLine("FDel", "\xE9t\xE9.log") };
        // "B1" is the beginning of "B10" but no listed name; the whole name has to match.
        QTest::newRow("not in the list") << QByteArray("B1") << QByteArrayList{};
        QTest::newRow("empty") << QByteArray() << QByteArrayList{};
        // Sent as it stands, this name would put a second command on the line and delete B10. It
        // is not in the list, so nothing goes out.
        QTest::newRow("line break") << QByteArray("B9\r\n$FDel$SET,INTMEM,FILE,DELETE,B10") << QByteArrayList{};
    }

    void removeFileSendsListedNamesOnly()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArrayList, sent);
        Fixture f;
        f.read(threeFiles);
        // Drops the list request, so that what is compared below is the delete line alone.
        f.hub.clear();
        if (sent.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^remove file: not in the list:"));
        emit f.model->removeFile()->process(name);
        QCOMPARE(f.hub.sent(), sent);
    }

    // Any answer to the delete command ends it; the list is read again. A
    // refusal also names the file that stays.
    void removeFileAnswerRereadsTheList_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("failures");
        QTest::newRow("done") << QByteArray("ANS,CMD,OK") << QStringList{};
        // The failure carries the name as readable text, although the command was sent with the
        // receiver's bytes.
        QTest::newRow("refused") << QByteArray("ANS,CMD,FAILED") << QStringList{ QString::fromLatin1("\xE9t\xE9.log") };
    }

    void removeFileAnswerRereadsTheList()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, failures);
        Fixture f;
        f.read(threeFiles);
        QSignalSpy removed(f.model.get(), &razero::model::files::List::fileRemoved);
        QStringList failed;
        connect(f.model->removeFile(), &razero::model::files::list::RemoveFile::failureOccured, this,
                [&failed](QString const& name) { failed.append(name); });
        QSignalSpy timeouts(f.model->removeFile(), &razero::model::files::list::RemoveFile::timeoutOccured);
        emit f.model->removeFile()->process(QString::fromLatin1("\xE9t\xE9.log").toUtf8());
        // Drops the delete command, so that the list request is the one line left to find after
        // the answer.
        f.hub.clear();
        // An answer under the id of the remove-all run must not end the single removal, hence no
        // fileRemoved yet.
        f.hub.respond(answer, "FDlAll");
        QCOMPARE(removed.count(), 0);
        f.hub.respond(answer, "FDel");
        QCOMPARE(removed.count(), 1);
        QCOMPARE(failed, failures);
        QCOMPARE(f.hub.sent(), QByteArrayList{ listRequest });
        // The answer ended the wait, so no time-out has been reported.
        QCOMPARE(timeouts.count(), 0);
    }

    // A receiver that does not answer: the time-out after 2 x 2000 ms, the
    // list stays as it is.
    void removeFileWithoutAnswer()
    {
        Fixture f;
        f.read(threeFiles);
        QSignalSpy timeouts(f.model->removeFile(), &razero::model::files::list::RemoveFile::timeoutOccured);
        QSignalSpy finished(f.model->removeFile(), &razero::model::files::list::RemoveFile::finished);
        QElapsedTimer clock;
        // Started before the command is sent, so that the measured time covers the whole wait.
        clock.start();
        QTest::ignoreMessage(QtDebugMsg, "remove file: no answer for \"B9\"");
        emit f.model->removeFile()->process("B9");
        QVERIFY(timeouts.wait(6000));
        // The lower bound is 100 ms under the 4000 ms of the time-out, as a tolerance; the 6000 ms
        // of the wait leave room above it.
        QVERIFY2(clock.elapsed() >= 3900, qPrintable(QString::number(clock.elapsed())));
        // Silence is reported by the time-out alone; finished() belongs to an answered command.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(timeouts.count(), 1);
    }

    void removeAllWalksTheNames()
    {
        Fixture f;
        f.read(threeFiles);
        QStringList calls;
        // Connected before process(), because count() is emitted while process() runs.
        recordRun(*f.model, calls);
        QSignalSpy removed(f.model.get(), &razero::model::files::List::fileRemoved);
        f.hub.clear();

        emit f.model->removeAll()->process(f.files().names());
        QCOMPARE(calls, QStringList{ "count(3)" });
        // One deletion is on its way at a time: B10 is sent at once, and the next name goes out
        // when its answer has come.
        QCOMPARE(f.hub.sent(), QByteArrayList{ removeLine("FDlAll", "B10") });
        f.hub.respond("ANS,CMD,OK", "FDlAll");
        f.hub.respond("ANS,CMD,OK", "FDlAll");
        f.hub.respond("ANS,CMD,OK", "FDlAll");

        // Three answers give two steps, since the last one is reported as finished() in place of a
        // step.
        QCOMPARE(calls, (QStringList{ "count(3)", "step", "step", "finished" }));
        // The list is read again once, after the last deletion, and not between the deletions.
        QCOMPARE(f.hub.sent(), (QByteArrayList{ removeLine("FDlAll", "B10"), removeLine("FDlAll", "B9"),
                                                removeLine("FDlAll", "\xE9t\xE9.log"), listRequest }));
        QVERIFY(!f.model->removeAll()->running());
        // fileRemoved is emitted once for the whole run, not once for each name.
        QCOMPARE(removed.count(), 1);
    }

    // How a run ends early. After the end nothing more is sent and a late
    // confirmation is not heard.
    void removeAllEndsEarly_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("refused") << QStringLiteral("refused");
        QTest::newRow("cancelled") << QStringLiteral("cancelled");
        QTest::newRow("connection lost") << QStringLiteral("connection lost");
    }

    void removeAllEndsEarly()
    {
        QFETCH(QString, end);
        Fixture f;
        f.read(threeFiles);
        QStringList calls;
        recordRun(*f.model, calls);
        f.hub.clear();

        emit f.model->removeAll()->process(f.files().names());
        // The first answer gives the step and sends B9, so in each case the run ends with B9
        // pending and the third name not yet sent.
        f.hub.respond("ANS,CMD,OK", "FDlAll");
        if (end == QLatin1String("cancelled"))
            emit f.model->removeAll()->cancel();
        else if (end == QLatin1String("refused"))
            f.hub.respond("ANS,CMD,FAILED", "FDlAll");
        else
            f.hub.disconnectDevice();
        // All three ends look the same to the view: finished() follows the one step, with no
        // further step.
        QCOMPARE(calls, (QStringList{ "count(3)", "step", "finished" }));
        QVERIFY(!f.model->removeAll()->running());

        // Both come after the end: the late answer may not send the third name, and the cancel may
        // not emit a second finished().
        f.hub.respond("ANS,CMD,OK", "FDlAll");
        emit f.model->removeAll()->cancel();
        QCOMPARE(calls, (QStringList{ "count(3)", "step", "finished" }));
        // The list is requested again however the run ended, also after a cancel or a lost
        // connection.
        QCOMPARE(f.hub.sent(),
                 (QByteArrayList{ removeLine("FDlAll", "B10"), removeLine("FDlAll", "B9"), listRequest }));
    }

    // A refused deletion names its file; silence ends the run after the
    // waiter. Either way the run ends and the list is read again.
    void removeAllFails_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("refused") << false;
        QTest::newRow("silent") << true;
    }

    void removeAllFails()
    {
        QFETCH(bool, silent);
        Fixture f;
        f.read(threeFiles);
        QStringList calls;
        recordRun(*f.model, calls);
        // These two signals are written into the same record as those of recordRun(), so that
        // their place before finished() is checked too.
        auto* all = f.model->removeAll();
        connect(all, &razero::model::files::list::RemoveAll::failureOccured, this,
                [&calls](QString const& name) { calls.append("failure(" + name + ")"); });
        connect(all, &razero::model::files::list::RemoveAll::timeoutOccured, this,
                [&calls] { calls.append("timeout"); });
        f.hub.clear();
        emit all->process(f.files().names());
        f.hub.respond("ANS,CMD,OK", "FDlAll");
        // Started after the first answer, because the wait begins anew when B9 is sent.
        QElapsedTimer clock;
        clock.start();
        if (silent) {
            QTest::ignoreMessage(QtDebugMsg, "remove all: no answer for \"B9\"");
            // qWaitFor() keeps the event loop running, which the waiter's timer needs in order to
            // fire.
            QVERIFY(QTest::qWaitFor([&] { return calls.contains("finished"); }, 6000));
            QVERIFY2(clock.elapsed() >= 3900, qPrintable(QString::number(clock.elapsed())));
        } else {
            f.hub.respond("ANS,CMD,FAILED", "FDlAll");
        }
        // The failure names B9, the deletion that was pending, and not B10, which had been
        // confirmed.
        QCOMPARE(calls, (QStringList{ "count(3)", "step", silent ? "timeout" : "failure(B9)", "finished" }));
        // The third name is never sent: a failed deletion ends the run and is not skipped over.
        QCOMPARE(f.hub.sent(),
                 (QByteArrayList{ removeLine("FDlAll", "B10"), removeLine("FDlAll", "B9"), listRequest }));
        QVERIFY(!all->running());
    }

    // The waiter counts from the latest deletion: answers that keep coming
    // within its time never end the run.
    void removeAllWaitsPerDeletion()
    {
        Fixture f;
        f.read(threeFiles);
        QStringList calls;
        recordRun(*f.model, calls);
        emit f.model->removeAll()->process(f.files().names());
        // Two waits of 2500 ms make 5000 ms, more than the 4000 ms of one wait, though each by
        // itself stays within it. A waiter started once for the whole run would end it before the
        // second answer.
        QTest::qWait(2500);
        f.hub.respond("ANS,CMD,OK", "FDlAll");
        QTest::qWait(2500);
        f.hub.respond("ANS,CMD,OK", "FDlAll");
        f.hub.respond("ANS,CMD,OK", "FDlAll");
        QCOMPARE(calls, (QStringList{ "count(3)", "step", "step", "finished" }));
    }

    void removeAllOfOneName()
    {
        Fixture f;
        f.read(threeFiles);
        QStringList calls;
        recordRun(*f.model, calls);
        // The only deletion is also the last, so its answer gives finished() without a step before
        // it.
        emit f.model->removeAll()->process({ "B9" });
        f.hub.respond("ANS,CMD,OK", "FDlAll");
        QCOMPARE(calls, (QStringList{ "count(1)", "finished" }));
    }

    // Only listed names are removed; a run over nothing, or a second run,
    // does not start.
    void removeAllRefuses_data()
    {
        QTest::addColumn<QByteArrayList>("names");
        QTest::addColumn<QStringList>("debug");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QByteArrayList>("sent");
        // An empty run is reported in the log alone: neither count() nor finished() is emitted, so
        // a view must not wait for them.
        QTest::newRow("no names") << QByteArrayList{} << QStringList{ "unexpected error" } << QStringList{}
                                  << QByteArrayList{};
        // Each unlisted name is logged, in the order given; then nothing is left and the run is
        // refused like an empty one.
        QTest::newRow("none listed") << QByteArrayList{ "X", "../B9" }
                                     << QStringList{ "remove all: not in the list: \"X\"",
                                                     "remove all: not in the list: \"../B9\"", "unexpected error" }
                                     << QStringList{} << QByteArrayList{};
        // The count covers the names that are kept, 1 and not 2, so that the progress matches the
        // deletions really sent.
        QTest::newRow("unlisted left out") << QByteArrayList{ "X", "B9" }
                                           << QStringList{ "remove all: not in the list: \"X\"" }
                                           << QStringList{ "count(1)" } << QByteArrayList{ removeLine("FDlAll", "B9") };
        // Unlike the single removal, a run does not translate the view's UTF-8 spelling. It
        // expects the bytes that names() gives, with E9 where this name has C3 A9.
        QTest::newRow("text spelling is not a listed name")
            << QByteArrayList{ QString::fromLatin1("\xE9t\xE9.log").toUtf8() }
            << QStringList{ "remove all: not in the list: \"\\xC3\\xA9t\\xC3\\xA9.log\"", "unexpected error" }
            << QStringList{} << QByteArrayList{};
    }

    void removeAllRefuses()
    {
        QFETCH(QByteArrayList, names);
        QFETCH(QStringList, debug);
        QFETCH(QStringList, calls);
        QFETCH(QByteArrayList, sent);
        Fixture f;
        f.read(threeFiles);
        QStringList seen;
        recordRun(*f.model, seen);
        f.hub.clear();
        // Each line is announced beforehand, and one that does not appear fails the test; the
        // messages are thus part of what is checked.
        for (QString const& line : debug)
            QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
        emit f.model->removeAll()->process(names);
        QCOMPARE(seen, calls);
        QCOMPARE(f.hub.sent(), sent);
    }

    void removeAllWhileRunning()
    {
        Fixture f;
        f.read(threeFiles);
        QStringList calls;
        recordRun(*f.model, calls);
        // The names are given in another order than the list has them, and the run follows the
        // given order: B9 first, then B10.
        emit f.model->removeAll()->process({ "B9", "B10" });
        // Clears the deletion of B9, so that anything recorded next would come from the second
        // run.
        f.hub.clear();
        QTest::ignoreMessage(QtDebugMsg, "unexpected error");
        emit f.model->removeAll()->process({ "B10" });
        QVERIFY(f.hub.sent().isEmpty());
        // The refused second run emits no count() of its own, so a view's progress stays with the
        // first run.
        QCOMPARE(calls, QStringList{ "count(2)" });
        // The first run goes on undisturbed: the answer for B9 sends its own next name, B10.
        f.hub.respond("ANS,CMD,OK", "FDlAll");
        QCOMPARE(f.hub.sent(), QByteArrayList{ removeLine("FDlAll", "B10") });
    }
};

QTEST_GUILESS_MAIN(TestFilesListModel)
#include "tst_files_list_model.moc"
