/*
 * Plays file list answers into a List through a recording hub and checks the rows that come out,
 * how they are sorted and looked up, and which lines are sent to delete files. A read takes two
 * steps, a request and then an answer given under the same tag, after which the rows are there to
 * be examined. Chosen sorting outlives both a new read and, when passed through the settings, the
 * list object itself. Observers have to be attached before the answer is played, and the record of
 * sent lines is cleared where a test wants to see the delete commands alone.
 */
#include "razero/data/files/List.h"
#include "razero/data/files/list/IData.h"
#include "receiver/data/control/IComplex.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/control/dynamic/IAction.h"
#include "receiver/data/control/dynamic/ICycleAction.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"
#include "utils/Format.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Keeps the callbacks by name in the order they came, so one comparison covers their kind, number
// and order.
class Observer : public receiver::data::control::IReadOnlyObserver
{
public:
    void dataUpdated() override { calls.append("dataUpdated"); }
    void errorOccured() override { calls.append("errorOccured"); }
    QStringList calls;
};

// Two of these lines are files. "readme" has no commas and yields no row, and the last line adds 3
// to the total: count() is 2 and total() is 2 + 3 = 5. B10 stands before B9 so that a natural sort
// has something to change.
QByteArray const example = "B10,2048,2024-05-01 10:00:00\r\n"
                           "B9,100,2024-04-30 08:00:00\r\n"
                           "readme\r\n"
                           "and 3 more files\r\n";

// Goes through the row indexes, so the result shows the order currently sorted by.
QStringList names(razero::data::files::list::IData const& data)
{
    QStringList names;
    for (qint64 i = 0; i < data.count(); ++i)
        names.append(data.name(i));
    return names;
}

// A file list over the recording hub, with its settings in a throw-away file.
struct Fixture
{
    // The initializers rely on the declaration order of the members: dir has to exist before the
    // settings path is made, and hub and settings before the list that refers to them.
    Fixture()
        : settings(std::make_unique<settings::Collection>(dir.filePath("settings.ini")))
        , list(std::make_unique<razero::data::files::List>(hub, settings->connection()))
    {
        list->complex().attachObserver(&observer);
    }

    // The answer's tag has to be the one the request carried between its dollar signs, "FList",
    // for the answer to reach the list.
    void read(QByteArray const& body)
    {
        list->complex().request();
        hub.respond(body, "FList");
    }

    razero::data::files::list::IData& data() { return list->data(); }

    QTemporaryDir dir;
    support::RecordingHub hub;
    std::unique_ptr<settings::Collection> settings;
    std::unique_ptr<razero::data::files::List> list;
    Observer observer;
};

} // namespace

class TestFilesList : public QObject
{
    Q_OBJECT

private slots:
    void readsTheList()
    {
        Fixture f;
        f.read(example);
        QCOMPARE(f.hub.sent(), QByteArrayList{ "$FList$GET,INTMEM,LIST\r\n" });
        QCOMPARE(f.observer.calls, QStringList{ "dataUpdated" });
        QCOMPARE(f.data().count(), 2);
        QCOMPARE(f.data().total(), 5);
        QCOMPARE(names(f.data()), (QStringList{ "B10", "B9" }));
        QCOMPARE(f.data().date(0), QStringLiteral("01.05.2024 10:00:00"));
        QCOMPARE(f.data().size(0), utils::Format::fileSize(2048));
        // By row, size() gives display text; by name, it gives the number of bytes, or -1 for a
        // name not in the list. The QStringView selects the second form. Names are compared with
        // case, so "b9" is not found.
        QCOMPARE(f.data().size(QStringView(u"B9")), 100);
        QCOMPARE(f.data().size(QStringView(u"b9")), -1);
        QVERIFY(f.data().exist(u"B10"));
        QVERIFY(!f.data().exist(u"b10"));

        // Set before the second read, the order applies to the rows as they arrive. Natural order
        // compares 9 with 10 and puts B9 first, where a plain text comparison would put B10 first.
        f.data().initSort(0, true);
        f.read(example);
        QCOMPARE(names(f.data()), (QStringList{ "B9", "B10" }));
    }

    void rowsOutsideTheList()
    {
        Fixture f;
        f.read(example);
        // With two rows the valid indexes are 0 and 1, so 2 is the first one past the end. A bad
        // index gives a placeholder, not a failure.
        QCOMPARE(f.data().name(2), QStringLiteral("[err]"));
        QCOMPARE(f.data().name(-1), QStringLiteral("[err]"));
        QCOMPARE(f.data().size(2), utils::Format::fileSize(0));
        QCOMPARE(f.data().date(2), QString());
    }

    void linesThatAreNotFiles_data()
    {
        QTest::addColumn<QByteArray>("line");
        // A file line has exactly three fields; this one has one too many, and "A,1" below one too
        // few.
        QTest::newRow("four fields") << QByteArray("X,1,2,3");
        QTest::newRow("count without words") << QByteArray("and 3");
        QTest::newRow("count that is no number") << QByteArray("and many more");
        // 4294967296 is 2^32, one more than 32 bits can hold. The line has to be passed over, not
        // wrapped round to 0.
        QTest::newRow("count beyond 32 bits") << QByteArray("and 4294967296 more");
        QTest::newRow("two fields") << QByteArray("A,1");
    }

    void linesThatAreNotFiles()
    {
        QFETCH(QByteArray, line);
        Fixture f;
        // The odd line comes after the valid count line, so this also shows that it does not
        // replace the total already read.
        f.read(example + line + "\r\n");
        QCOMPARE(f.data().count(), 2);
        QCOMPARE(f.data().total(), 5);
    }

    void datesAndSizesThatDoNotRead()
    {
        Fixture f;
        // Three fields are enough for a row, whatever they hold. "12x" is no number and February
        // has no 30th, so these fields fall back to 0 and an empty date while the name stays
        // listed.
        f.read("A,12x,2024-02-30 10:00:00\r\nB,7,yesterday\r\nC,,\r\n");
        QCOMPARE(f.data().count(), 3);
        QCOMPARE(f.data().size(0), utils::Format::fileSize(0));
        // 0 and not -1: the name is known, its size is not.
        QCOMPARE(f.data().size(QStringView(u"A")), 0);
        QCOMPARE(f.data().date(0), QString());
        QCOMPARE(f.data().date(1), QString());
        QCOMPARE(f.data().date(2), QString());
    }

    void sorting()
    {
        Fixture f;
        QByteArray const body = "f10,300,2024-01-02 00:00:00\r\n"
                                "f2,20,2024-01-10 00:00:00\r\n"
                                "f1,300,2024-01-01 00:00:00\r\n"
                                "F3,1000,2023-12-31 23:59:59\r\n";
        f.read(body);
        // -1 stands for no sort column, which leaves the rows in answer order.
        QCOMPARE(f.data().sortedColumn(), -1);
        QCOMPARE(f.data().ascending(), false);

        f.data().sort(1); // descending kept: 1000, 300, 300, 20 with equal sizes in answer order
        QCOMPARE(names(f.data()), (QStringList{ "F3", "f10", "f1", "f2" }));
        // Choosing the same column again flips the direction; choosing another one keeps it. The
        // sort is stable both ways: f10 and f1, both 300, stay in answer order and are not swapped
        // by the flip.
        f.data().sort(1);
        QVERIFY(f.data().ascending());
        QCOMPARE(names(f.data()), (QStringList{ "f2", "f10", "f1", "F3" }));

        f.data().sort(0); // natural order, code units: capitals first
        QCOMPARE(names(f.data()), (QStringList{ "F3", "f1", "f2", "f10" }));
        // Still ascending, since the column changed. The repeat below turns it to descending.
        f.data().sort(2);
        QCOMPARE(names(f.data()), (QStringList{ "F3", "f1", "f10", "f2" }));
        f.data().sort(2);
        QCOMPARE(names(f.data()), (QStringList{ "f2", "f10", "f1", "F3" }));

        f.data().sort(-1);
        QCOMPARE(f.data().sortedColumn(), -1);
        QCOMPARE(names(f.data()), (QStringList{ "f10", "f2", "f1", "F3" }));
        // Repeating -1 does not flip the direction as repeating a real column does: ascending() is
        // still false once the name column is chosen below.
        f.data().sort(-1);
        QCOMPARE(names(f.data()), (QStringList{ "f10", "f2", "f1", "F3" }));

        // A new read keeps the order chosen.
        f.data().sort(0);
        f.read(body);
        QCOMPARE(names(f.data()), (QStringList{ "f10", "f2", "f1", "F3" }));
        QVERIFY(!f.data().ascending());
    }

    void sortColumnAndDirectionPersist()
    {
        QTemporaryDir dir;
        QString const file = dir.filePath("settings.ini");
        QByteArray const body = "a,5,2024-01-01 00:00:00\r\nb,50,2024-01-01 00:00:00\r\nc,1,2024-01-01 00:00:00\r\n";
        {
            // The block ends the first settings object before a second one opens the same file, so
            // the values have to travel through the file.
            support::RecordingHub hub;
            settings::Collection settings(file);
            razero::data::files::List list(hub, settings.connection());
            auto& sorting = settings.receiver().razero().file().sorting();
            list.data().initSort(sorting.column().value(), sorting.order().value());
            list.data().sort(1); // by size, ascending as stored at first
            list.data().sort(1); // then descending
            // The caller stores column and direction, after the last sort, as a pair: one without
            // the other would not bring the order back.
            sorting.column().setValue(int(list.data().sortedColumn()));
            sorting.order().setValue(list.data().ascending());
        }
        support::RecordingHub hub;
        settings::Collection settings(file);
        razero::data::files::List list(hub, settings.connection());
        auto& sorting = settings.receiver().razero().file().sorting();
        // initSort() takes the pair as it is. Going through sort(1) instead could flip the
        // direction, depending on the column set before.
        list.data().initSort(sorting.column().value(), sorting.order().value());
        QCOMPARE(list.data().sortedColumn(), 1);
        QCOMPARE(list.data().ascending(), false);

        list.complex().request();
        hub.respond(body, "FList");
        // Sizes 50, 5 and 1, descending, give b, a, c.
        QCOMPARE(names(list.data()), (QStringList{ "b", "a", "c" }));
    }

    void latin1NamesTravelUnchanged()
    {
        Fixture f;
        // 0xE9 is an accented e in Latin-1 but not valid UTF-8 before a "t", so a UTF-8 conversion
        // on the way would damage the name.
        f.read("\xE9t\xE9.log,10,2024-05-01 10:00:00\r\nplain.log,1,2024-05-01 10:00:00\r\n");
        QCOMPARE(f.data().name(0), QString::fromLatin1("\xE9t\xE9.log"));
        QVERIFY(f.data().exist(QString::fromLatin1("\xE9t\xE9.log")));
        QByteArrayList const list = f.data().names();
        QCOMPARE(list, (QByteArrayList{ "\xE9t\xE9.log", "plain.log" }));

        Observer removed;
        f.list->removeFile().attachObserver(&removed);
        // Drops the list request, so that the comparison below sees the delete line alone.
        f.hub.clear();
        f.list->removeFile().execute(list.at(0));
        QCOMPARE(f.hub.sent(), QByteArrayList{ "$FDel$SET,INTMEM,FILE,DELETE,\xE9t\xE9.log\r\n" });
        // "FDlAll" is the tag of removeAll(). An answer under it must not be taken for the end of
        // a single delete.
        f.hub.respond("ANS,CMD,OK", "FDlAll");
        QVERIFY(removed.calls.isEmpty());
        f.hub.respond("ANS,CMD,OK", "FDel");
        QCOMPARE(removed.calls, QStringList{ "dataUpdated" });
    }

    void removeAllWalksTheNames()
    {
        Fixture f;
        f.read(example);
        Observer cycle;
        auto& removeAll = f.list->removeAll();
        removeAll.attachObserver(&cycle);
        f.hub.clear();

        // The caller drives the cycle: start(), one execute() for each name, then stop(). The
        // names are fetched once, before the first delete.
        removeAll.start();
        QByteArrayList const all = f.data().names();
        removeAll.execute(all.at(0));
        f.hub.respond("ANS,CMD,OK", "FDlAll");
        removeAll.execute(all.at(1));
        f.hub.respond("ANS,CMD,FAILED", "FDlAll");
        removeAll.stop();

        QCOMPARE(f.hub.sent(), (QByteArrayList{ "$FDlAll$SET,INTMEM,FILE,DELETE,B10\r\n",
                                                "$FDlAll$SET,INTMEM,FILE,DELETE,B9\r\n" }));
        // Each answer is reported by itself, the accepted one as dataUpdated and the refused one
        // as errorOccured. start() and stop() add no notification and send no line.
        QCOMPARE(cycle.calls, (QStringList{ "dataUpdated", "errorOccured" }));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFilesList)
#include "tst_files_list.moc"
