/*
 * Checks the small building blocks in the utils namespace: a repeating time-out, number and text
 * formatting, byte views, program folders and the list and text models behind the views. Two list
 * models written here feed the list tests, and a mirror object copies their rows purely from the
 * signals they send, so a missing or wrong signal shows up as a wrong copy. Table-driven tests
 * take their rows from the slot of the same name ending in _data. The timer tests run on real time
 * and need the event loop to turn, so they wait with QTest::qWait or a signal spy. The test of the
 * user folder runs a second program under another user and skips itself where that is impossible.
 */
#include "utils/AppPath.h"
#include "utils/Format.h"
#include "utils/ResponseWaiter.h"
#include "utils/Title.h"
#include "utils/View.h"
#include "utils/data/control/String.h"
#include "utils/model/control/List.h"
#include "utils/model/control/String.h"
#include "utils/model/images/ClickableImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {

// A list model that shows its row number.
class Rows : public utils::model::control::List
{
public:
    // Role 256 is Qt::UserRole, the first number Qt leaves to applications.
    Rows()
        : List({{256, "row"}, {257, "name"}})
    {
    }

    // Only role 256 has an answer; "name" is declared but yields an invalid QVariant. The index is
    // not checked, so callers must pass one that lies inside the list.
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == 256 ? QVariant(index.row()) : QVariant();
    }
};

// A list of "key=value" rows, refreshed by key.
class Table : public utils::model::control::List
{
public:
    Table()
        : List({{256, "key"}, {257, "value"}})
    {
    }

    // Takes the whole new list and hands the base class just the keys, such as "c" for "c=30".
    // From these, refresh() works out which rows stayed, came or went.
    void set(QStringList rows)
    {
        // The rows must be in place before refresh(): the signals it sends make listeners call
        // data() at once, and they have to read the new values.
        m_rows = std::move(rows);
        QStringList keys;
        for (QString const& row : m_rows)
            keys.append(row.section('=', 0, 0));
        refresh(keys);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The rows may already be the new ones while the model still
        // counts the old ones, as with the data layers.
        if (!index.isValid() || index.row() >= rowCount() || index.row() >= m_rows.size())
            return {};
        QString const& row = m_rows.at(index.row());
        switch (role) {
        case 256: return row.section('=', 0, 0);
        // Everything after the first '=' belongs to the value, so "a=1=2" would give "1=2".
        case 257: return row.section('=', 1);
        default: return {};
        }
    }

private:
    // One entry per model row, in model order. During a refresh its size can differ from
    // rowCount(), which is why data() checks against both.
    QStringList m_rows;
};

// What a view holds of a model: every row read when the model says it came
// or changed, never read again otherwise.
class Mirror : public QObject
{
public:
    // Nothing is read here, so the mirror starts empty and is right only if it is attached before
    // the model gets its first rows.
    explicit Mirror(QAbstractItemModel& model)
        : m_model(model)
    {
        connect(&model, &QAbstractItemModel::modelReset, this, [this] {
            rows.clear();
            for (int row = 0; row < m_model.rowCount(); ++row)
                rows.append(read(row));
        });
        // Both ends of the range are inclusive. Going upwards puts each row at its final position:
        // for 2 to 3, row 2 goes in first and row 3 then lands right behind it.
        connect(&model, &QAbstractItemModel::rowsInserted, this, [this](QModelIndex const&, int first, int last) {
            for (int row = first; row <= last; ++row)
                rows.insert(row, read(row));
        });
        // The range is inclusive, hence the + 1: rows 1 to 2 are two rows. The model is not asked,
        // because the rows are already gone from it.
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
                [this](QModelIndex const&, int first, int last) { rows.remove(first, last - first + 1); });
        // Overwrites in place and never grows the list, so the model must have announced a row as
        // inserted before it may report it as changed.
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [this](QModelIndex const& from, QModelIndex const& to) {
                    for (int row = from.row(); row <= to.row(); ++row)
                        rows[row] = read(row);
                });
    }

    // Kept in the same "key=value" form that Table::set() takes, so a test can compare it directly
    // with its input.
    QStringList rows;

private:
    // Puts together again what Table::data() took apart, using the same two role numbers.
    QString read(int row) const
    {
        QModelIndex const at = m_model.index(row, 0);
        return at.data(256).toString() + '=' + at.data(257).toString();
    }

    // Not owned: the model has to outlive the mirror, so tests declare the mirror after it.
    QAbstractItemModel& m_model;
};

} // namespace

// Qt Test calls each private slot as a test, apart from the _data slots, which it calls first to
// fill the table for their partner.
class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void waiterRunsOutOnceAfterCountPeriods()
    {
        // Three periods of 100 ms make the time-out 300 ms; the check below asks for 295, so a
        // timer that fires slightly early still passes.
        utils::ResponseWaiter waiter(100, 3);
        QSignalSpy idle(&waiter, &utils::ResponseWaiter::idle);
        QElapsedTimer clock;
        clock.start();
        waiter.reset();
        QVERIFY(idle.wait(2000));
        QVERIFY(clock.elapsed() >= 295);
        // Longer than another full run of 300 ms, so a waiter that started over by itself would be
        // caught with a second signal.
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
        // Restarts the full 300 ms at about 200 ms, so the signal is due near 500 ms. Without the
        // restart it would come at 300 and miss the 490 ms bound.
        waiter.reset();
        QVERIFY(idle.wait(2000));
        QVERIFY(clock.elapsed() >= 490);
        QCOMPARE(idle.count(), 1);
    }

    void waiterIsActiveWhileWaiting()
    {
        // No event loop turns in this test, so reset() and stop() must change the state at once
        // and not through a later event.
        utils::ResponseWaiter waiter(2000, 2);
        QVERIFY(!waiter.isActive());
        waiter.reset();
        QVERIFY(waiter.isActive());
        waiter.stop();
        QVERIFY(!waiter.isActive());
    }

    // The program stood still past the time-out while an answer arrived: the
    // answer is read in the same turn of the event loop as the overdue
    // time-out fires and delivered (queued) in the next. The delivery stops
    // the waiter, and no verdict is given.
    void waiterGivesNoVerdictWhileAnAnswerWaitsForItsTurn()
    {
        utils::ResponseWaiter waiter(100, 1);
        QSignalSpy idle(&waiter, &utils::ResponseWaiter::idle);
        QTimer read;
        read.setSingleShot(true);
        // Stands for the arrival of an answer: the timer's turn only queues the stop, which
        // therefore runs one turn later than the read itself.
        QObject::connect(&read, &QTimer::timeout, &waiter, [&waiter] {
            QMetaObject::invokeMethod(&waiter, [&waiter] { waiter.stop(); }, Qt::QueuedConnection);
        });
        waiter.reset();
        read.start(50);
        // Blocks the thread without handling events, so at 400 ms both the read due at 50 ms and
        // the time-out due at 100 ms are overdue together when qWait() starts.
        QThread::msleep(400);
        QTest::qWait(400);
        QCOMPARE(idle.count(), 0);
        // Needed beside the count: a waiter that was merely still running would also have given no
        // signal.
        QVERIFY(!waiter.isActive());
    }

    void waiterStopSilences()
    {
        utils::ResponseWaiter waiter(100, 3);
        QSignalSpy idle(&waiter, &utils::ResponseWaiter::idle);
        waiter.reset();
        // Stops in the middle of the second of three periods; the wait that follows goes well past
        // the 300 ms at which the signal would have come.
        QTest::qWait(150);
        waiter.stop();
        QTest::qWait(400);
        QCOMPARE(idle.count(), 0);
    }

    void toInt_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("base");
        // An optional without a value means the text must be refused. The column type has to match
        // the one named in QFETCH exactly.
        QTest::addColumn<std::optional<long long>>("expected");

        QTest::newRow("white space around") << QByteArray(" 42 ") << 10 << std::optional<long long>(42);
        QTest::newRow("negative") << QByteArray("-17") << 10 << std::optional<long long>(-17);
        QTest::newRow("trailing letter") << QByteArray("42x") << 10 << std::optional<long long>();
        QTest::newRow("above 32 bits") << QByteArray("4294967296") << 10 << std::optional<long long>();
        // The limits are those of a signed 32-bit number although the result is a long long:
        // 2147483647 passes and 2147483648 is refused.
        QTest::newRow("largest") << QByteArray("2147483647") << 10 << std::optional<long long>(2147483647);
        QTest::newRow("one past the largest") << QByteArray("2147483648") << 10 << std::optional<long long>();
        QTest::newRow("smallest") << QByteArray("-2147483648") << 10 << std::optional<long long>(-2147483648LL);
        QTest::newRow("hex") << QByteArray("ff") << 16 << std::optional<long long>(255);
        QTest::newRow("hex in base 10") << QByteArray("ff") << 10 << std::optional<long long>();
        QTest::newRow("empty") << QByteArray() << 10 << std::optional<long long>();
        QTest::newRow("inner space") << QByteArray("4 2") << 10 << std::optional<long long>();
    }

    void toInt()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, base);
        QFETCH(std::optional<long long>, expected);
        // A refused text must also be logged. The expectation has to be set before the call, and
        // the test fails if no such message comes. Escaping makes the text match literally.
        if (!expected)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(QString::fromLatin1(text))));
        QCOMPARE(utils::Format::toInt(text, base), expected);
    }

    void toLongLongAndDouble()
    {
        // This is 2 to the power of 32, which toInt() refuses, so the wider function must not
        // share its limit.
        QCOMPARE(utils::Format::toLongLong(" 4294967296 "), std::optional<long long>(4294967296LL));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("12a"));
        QCOMPARE(utils::Format::toLongLong("12a"), std::optional<long long>());

        QCOMPARE(utils::Format::toDouble(" 1013.25\r\n"), std::optional<double>(1013.25));
        QCOMPARE(utils::Format::toDouble("-0.5e1"), std::optional<double>(-5.0));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("1,5"));
        QCOMPARE(utils::Format::toDouble("1,5"), std::optional<double>()); // C locale only
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("not a floating-point number"));
        QCOMPARE(utils::Format::toDouble(""), std::optional<double>());
    }

    void displayTexts()
    {
        using utils::Format;
        QCOMPARE(Format::fromDouble(12.3456, 3), QStringLiteral("12.346"));
        // Rounds to zero at three decimals, and the minus sign must vanish with it.
        QCOMPARE(Format::fromDouble(-0.0004, 3), QStringLiteral("0.000"));
        QCOMPARE(Format::fromDouble(-1.5, 1), QStringLiteral("-1.5"));
        QCOMPARE(Format::fromDouble(0.0, 3), QStringLiteral("0.000")); // zero is shown, not left empty
        QCOMPARE(Format::degrees(123.6, 0), QStringLiteral("124"));
        QCOMPARE(Format::altitude(152.3), QStringLiteral("152.300"));
        QCOMPARE(Format::temperature(23.46), QStringLiteral("23.5"));
        QCOMPARE(Format::humidity(45), QStringLiteral("45.0"));
        // The input is in kilopascals: 101.325 kPa, the standard atmosphere, is 760 mmHg.
        QCOMPARE(Format::mmHg(101.325), QStringLiteral("760.0"));
        // 3723 seconds are 1 × 3600 + 2 × 60 + 3.
        QCOMPARE(Format::time(3723), QStringLiteral("01:02:03"));
        QCOMPARE(Format::time(0), QStringLiteral("00:00:00"));
        // Hours run on past 24 and take a third digit where needed; there is no day part.
        QCOMPARE(Format::time(100 * 3600), QStringLiteral("100:00:00"));
        // The sign stands once before the whole text and the parts are those of the absolute
        // value: 61 seconds are one minute and one second.
        QCOMPARE(Format::time(-61), QStringLiteral("-00:01:01"));
        QCOMPARE(Format::dateTime(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9), Qt::UTC)),
                 QStringLiteral("05.03.2024 07:08:09"));
        // An invalid time gives an empty text and no placeholder.
        QCOMPARE(Format::dateTime(QDateTime()), QString());
    }

    void geo_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain") << 48 << 7 << 2.28 << "N" << QString::fromUtf8("48°07'02.280\" N");
        QTest::newRow("zero") << 0 << 0 << 0.0 << "E" << QString::fromUtf8("0°00'00.000\" E");
        // At three decimals 59.99996 becomes 60.000, which must not be shown as seconds: they go
        // to 00.000 and the minutes from 30 to 31.
        QTest::newRow("seconds round up to a minute") << 11 << 30 << 59.99996 << "W"
                                                       << QString::fromUtf8("11°31'00.000\" W");
        // The carry runs through twice: the seconds reach 60, which lifts the minutes from 59 to
        // 60, and that lifts the degrees from 11 to 12.
        QTest::newRow("carry into degrees") << 11 << 59 << 59.9999 << "S" << QString::fromUtf8("12°00'00.000\" S");
    }

    void geo()
    {
        QFETCH(int, degrees);
        QFETCH(int, minutes);
        QFETCH(double, seconds);
        QFETCH(QString, letter);
        QFETCH(QString, expected);
        QCOMPARE(utils::Format::geo(degrees, minutes, seconds, letter), expected);
    }

    void fileSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << qint64(0) << "0 B";
        // The last size shown in bytes, as the units step by 1024 and not by 1000.
        QTest::newRow("bytes") << qint64(1023) << "1023 B";
        QTest::newRow("one KB") << qint64(1024) << "1.0 KB";
        QTest::newRow("KB") << qint64(1536) << "1.5 KB";
        // 200 KB are 200 / 1024 = 0.195 MB, so 130.195 is rounded to 130.2.
        QTest::newRow("MB") << qint64(130 * 1024 * 1024 + 200 * 1024) << "130.2 MB";
        // The first factor is made 64 bits wide so that the whole product is computed that way;
        // 3221225472 does not fit an int.
        QTest::newRow("GB") << qint64(3) * 1024 * 1024 * 1024 << "3.0 GB";
    }

    void fileSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, expected);
        QCOMPARE(utils::Format::fileSize(bytes), expected);
    }

    void titles()
    {
        QCOMPARE(utils::Title::degree(), QString(QChar(0x00B0)));
        // U+00B5 is the micro sign, not the Greek letter mu (U+03BC), which looks the same but
        // compares as different.
        QCOMPARE(utils::Title::micro(), QString(QChar(0x00B5)));
        QCOMPARE(utils::Title::elMask(), QString::fromUtf8("Elevation Mask, °"));
    }

    void split_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("sep");
        QTest::addColumn<bool>("skipEmpty");
        QTest::addColumn<QByteArrayList>("parts");

        // Two separators in a row give an empty part between them, and one at the end gives an
        // empty last part.
        QTest::newRow("commas kept") << QByteArray("a,,b,") << QByteArray(",") << false
                                     << QByteArrayList{"a", "", "b", ""};
        QTest::newRow("commas skipped") << QByteArray("a,,b,") << QByteArray(",") << true << QByteArrayList{"a", "b"};
        // The two bytes count as one separator. The text splits into "inf,id", "", "uhf,pwr" and
        // "", and skipping the empty parts leaves two.
        QTest::newRow("tab line feed") << QByteArray("inf,id\t\n\t\nuhf,pwr\t\n") << QByteArray("\t\n") << true
                                       << QByteArrayList{"inf,id", "uhf,pwr"};
        QTest::newRow("no separator inside") << QByteArray("abc") << QByteArray(",") << false << QByteArrayList{"abc"};
        QTest::newRow("empty text kept") << QByteArray() << QByteArray(",") << false << QByteArrayList{""};
        QTest::newRow("empty text skipped") << QByteArray() << QByteArray(",") << true << QByteArrayList{};
        // With nothing to split at, the whole text comes back as a single part.
        QTest::newRow("empty separator") << QByteArray("abc") << QByteArray() << false << QByteArrayList{"abc"};
    }

    void split()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, sep);
        QFETCH(bool, skipEmpty);
        QFETCH(QByteArrayList, parts);
        const auto behavior = skipEmpty ? Qt::SkipEmptyParts : Qt::KeepEmptyParts;
        // The parts point into text, so it must stay alive and unchanged while they are in use.
        const QList<QByteArrayView> views = utils::View::split(text, sep, behavior);
        QByteArrayList got;
        for (QByteArrayView v : views) {
            got.append(v.toByteArray());
            if (!v.isEmpty()) // parts are views into the text, not copies
                QVERIFY(v.data() >= text.constData() && v.data() + v.size() <= text.constData() + text.size());
        }
        QCOMPARE(got, parts);
        // A separator of one byte also goes through the overload that takes a char, which must
        // agree. The size check also keeps at(0) off an empty separator.
        if (sep.size() == 1) {
            QByteArrayList byChar;
            for (QByteArrayView v : utils::View::split(text, sep.at(0), behavior))
                byChar.append(v.toByteArray());
            QCOMPARE(byChar, parts);
        }
    }

    // The word-wise sum against the plain byte-by-byte XOR, at every length
    // around the word size and from every alignment, and on known sentences.
    void xorSum()
    {
        QByteArray text(40, Qt::Uninitialized);
        // The cast keeps the low byte: index 0 gives 0x5a and index 1 gives 0x5a ^ 0x25 = 0x7f. No
        // byte is zero and no two are alike, so one left out or counted twice changes the sum.
        for (int i = 0; i < text.size(); ++i)
            text[i] = char(0x5a ^ (i * 37));
        // Eight starting points cover every alignment to an 8-byte word. Sizes begin at 0, whose
        // sum is 0, and end at 40 - from, which gives 300 comparisons.
        for (int from = 0; from < 8; ++from) {
            for (int size = 0; from + size <= text.size(); ++size) {
                QByteArrayView const part = QByteArrayView(text).sliced(from, size);
                std::uint8_t plain = 0;
                for (char const c : part)
                    plain ^= std::uint8_t(c);
                QCOMPARE(utils::View::xorSum(part), plain);
            }
        }
        QCOMPARE(utils::View::xorSum("GPTXT,01,01,02,kept"), std::uint8_t(0x47));
        // The '$' in the middle is summed like any other byte; the function does not look for
        // sentence marks.
        QCOMPARE(utils::View::xorSum("ElMask$ANS,CMD,OK"), std::uint8_t(0x2b));
    }

    void crlf()
    {
        QCOMPARE(utils::View::crlf.toByteArray(), QByteArray("\r\n"));
    }

    void appPath()
    {
        const QString program = QCoreApplication::applicationDirPath();
        // A precondition: in a folder that cannot be written to, root() would name the user's data
        // folder and the comparisons below would not hold.
        QVERIFY(QFileInfo(program).isWritable());
        QCOMPARE(utils::AppPath::root(), program);
        QCOMPARE(utils::AppPath::root("log.txt"), QDir(program).filePath("log.txt"));
        // The slash at the end survives, so callers can append a file name directly.
        QCOMPARE(utils::AppPath::root("crash_dumps/"), program + "/crash_dumps/");
        // Only both ends of the path are checked, which leaves open the folder between root and
        // the script.
        QVERIFY(utils::AppPath::assets("scripts/razero").startsWith(utils::AppPath::root() + '/'));
        QVERIFY(utils::AppPath::assets("scripts/razero").endsWith("/scripts/razero"));
    }

    // A program whose folder it may not write to keeps its files in the
    // per-user data folder, which is made when missing.
    void appPathFallsBackToUserFolder()
    {
        // Root is needed to switch users, and root itself can write almost anywhere, so the
        // fallback has to be tried in a separate process with fewer rights.
        if (::geteuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("needs root and setpriv to run the probe as another user");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // QTemporaryDir makes a folder only its owner can enter; the other user must be able to
        // enter it and create folders in it.
        QVERIFY(::chmod(QFile::encodeName(home.path()).constData(), 0777) == 0);

        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // QStandardPaths looks at XDG_DATA_HOME first. Without these two settings the probe would
        // inherit the data folder of root, which it may not write to.
        env.insert("XDG_DATA_HOME", home.path());
        env.insert("HOME", home.path());
        probe.setProcessEnvironment(env);
        // The supplementary groups are dropped too, since one kept from root could still grant
        // write access. The last argument is the program setpriv runs once the rights are gone.
        probe.start("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", APPPATH_PROBE});
        QVERIFY(probe.waitForFinished(10000));
        // A machine that cannot run the probe this way, for instance for want of such a user,
        // skips the test and does not fail it.
        if (probe.exitCode() != 0)
            QSKIP(qPrintable("the probe cannot run as nobody here: " + probe.readAllStandardError()));
        const QStringList out = QString::fromLocal8Bit(probe.readAllStandardOutput()).split('\n');
        const QString expected = home.path() + "/Veltrana/ViziziZIDU";
        // value() gives an empty text for a missing line, so short output fails the comparison and
        // does not read past the list.
        QCOMPARE(out.value(0), expected);
        QCOMPARE(out.value(1), expected + "/log.txt");
        // The temporary folder began empty, so the probe must have created this one.
        QVERIFY(QFileInfo(expected).isDir());
    }

    void listModel()
    {
        Rows rows;
        QCOMPARE(rows.rowCount(), 0);
        QCOMPARE(rows.roleNames().value(257), QByteArray("name"));
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy count(&rows, &utils::model::control::List::countChanged);

        // From 0 to 3 rows: one reset and one change of the count.
        rows.rebuild(3);
        QCOMPARE(rows.rowCount(), 3);
        // Qt's own flat list models answer 0 below a valid parent; this one ignores the parent,
        // and callers may rely on that.
        QCOMPARE(rows.rowCount(rows.index(0)), 3); // whatever the parent
        QCOMPARE(rows.property("count").toInt(), 3);
        QCOMPARE(rows.data(rows.index(2), 256).toInt(), 2);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(count.count(), 1);

        rows.rebuild(3); // same count, new content: a reset, no count change
        QCOMPARE(reset.count(), 2);
        QCOMPARE(count.count(), 1);

        // A negative count is taken as 0. From 3 rows that is a real change, so countChanged comes
        // a second time.
        rows.rebuild(-4);
        QCOMPARE(rows.rowCount(), 0);
        QCOMPARE(count.count(), 2);
    }

    // A refresh by key changes only what differs: the rows that changed in
    // place, the rows that came or went; a reset only for another order or a
    // repeated key. A view that follows the signals holds the new rows.
    void listRefresh_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // These four columns count signals, not rows: one signal can cover a whole range.
        QTest::addColumn<int>("resets");
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QStringList const four{"a=1", "b=2", "c=3", "d=4"};
        QTest::newRow("one row changed") << four << QStringList{"a=1", "b=2", "c=30", "d=4"} << 0 << 1 << 0 << 0;
        QTest::newRow("nothing changed") << four << four << 0 << 0 << 0 << 0;
        // Rows 0 and 3 are not neighbours, so each gets a signal of its own.
        QTest::newRow("two rows changed") << four << QStringList{"a=10", "b=2", "c=3", "d=40"} << 0 << 2 << 0 << 0;
        // When rows come or go and some are left, one dataChanged is expected as well, even if no
        // value differs: a, c and d keep theirs here and the column still says 1.
        QTest::newRow("one row gone") << four << QStringList{"a=1", "c=3", "d=4"} << 0 << 1 << 0 << 1;
        QTest::newRow("one row new") << four << QStringList{"a=1", "b=2", "x=9", "c=3", "d=4"} << 0 << 1 << 1 << 0;
        QTest::newRow("first gone, last new") << four << QStringList{"b=2", "c=3", "d=4", "e=5"} << 0 << 1 << 1 << 1;
        // Four rows leave under one signal and two arrive under another, with no reset although no
        // key is shared.
        QTest::newRow("all new") << four << QStringList{"w=1", "x=2"} << 0 << 1 << 1 << 1;
        // No row is left to report as changed, so the removal is the only signal.
        QTest::newRow("emptied") << four << QStringList{} << 0 << 0 << 0 << 1;
        QTest::newRow("another order") << four << QStringList{"b=2", "a=1", "c=3", "d=4"} << 1 << 0 << 0 << 0;
        // With "a" twice, a key no longer names one row, so matching by key is impossible.
        QTest::newRow("a repeated key") << four << QStringList{"a=1", "a=2", "c=3", "d=4"} << 1 << 0 << 0 << 0;
    }

    void listRefresh()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, resets);
        QFETCH(int, changed);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        Table table;
        // Qt's own checker follows the model from here on and fails the test if a signal
        // contradicts the row count or the indexes.
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Mirror mirror(table);
        // The first fill comes before the spies are made, so its signals are not counted.
        table.set(before);
        QCOMPARE(mirror.rows, before);
        QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
        QSignalSpy data(&table, &QAbstractItemModel::dataChanged);
        QSignalSpy insert(&table, &QAbstractItemModel::rowsInserted);
        QSignalSpy remove(&table, &QAbstractItemModel::rowsRemoved);
        QSignalSpy count(&table, &utils::model::control::List::countChanged);

        table.set(after);
        QCOMPARE(reset.count(), resets);
        QCOMPARE(data.count(), changed);
        QCOMPARE(insert.count(), inserted);
        QCOMPARE(remove.count(), removed);
        // The count is announced only if it ends up different: "first gone, last new" removes and
        // inserts a row but stays at 4, so no signal is due.
        QCOMPARE(count.count(), before.size() == after.size() ? 0 : 1);
        QCOMPARE(table.rowCount(), after.size());
        QCOMPARE(mirror.rows, after);
        // The tag is a plain char pointer; the QByteArray makes this a comparison of the text and
        // not of addresses.
        if (QTest::currentDataTag() == QByteArray("one row changed")) {
            // Only that row, only the role that changed.
            auto const args = data.first();
            QCOMPARE(args.at(0).toModelIndex().row(), 2);
            QCOMPARE(args.at(1).toModelIndex().row(), 2);
            QCOMPARE(args.at(2).value<QList<int>>(), QList<int>{257});
        }
        // A rebuild leaves the rows to a reset again.
        table.rebuild(table.rowCount());
        // Drops the reset sent by the rebuild itself. The next set() brings the same rows and must
        // still reset, because after a rebuild there are no keys to compare with.
        reset.clear();
        table.set(after);
        QCOMPARE(reset.count(), 1);
    }

    void textModel()
    {
        utils::data::control::String data;
        data.set("Voltage", "12.1");
        // The model is built on the data object and does not own it, so the data must be declared
        // first. It shows the texts already set without waiting for an update.
        utils::model::control::String model(data);
        QCOMPARE(model.property("name").toString(), QStringLiteral("Voltage"));
        QCOMPARE(model.property("value").toString(), QStringLiteral("12.1"));

        QSignalSpy name(&model, &utils::model::control::String::nameChanged);
        QSignalSpy value(&model, &utils::model::control::String::valueChanged);

        data.set("Voltage", "12.1"); // nothing changed
        // Setting the data does not tell the model; emitting its update signal makes it compare
        // and announce what changed.
        emit model.update();
        QCOMPARE(name.count(), 0);
        QCOMPARE(value.count(), 0);

        // Only the value differs, so nameChanged must stay silent.
        data.set("Voltage", "12.4");
        emit model.update();
        QCOMPARE(name.count(), 0);
        QCOMPARE(value.count(), 1);
        QCOMPARE(model.value(), QStringLiteral("12.4"));

        data.clear(utils::data::control::IString::Both);
        emit model.update();
        // The spies keep adding up: this is the first change of the name but the second of the
        // value, after "12.4".
        QCOMPARE(name.count(), 1);
        QCOMPARE(value.count(), 2);
        QVERIFY(model.name().isEmpty());

        // A new pair marks both texts as changed although they equal the
        // model's copies: update() announces them.
        utils::data::control::String fresh;
        utils::model::control::String overFresh(fresh);
        QSignalSpy freshName(&overFresh, &utils::model::control::String::nameChanged);
        emit overFresh.update();
        QCOMPARE(freshName.count(), 1);
    }

    void clickableImage()
    {
        const auto image = utils::model::images::ClickableImage::fromName("terminal");
        // The order of the two files is part of the check. The extra parentheses keep the macro
        // from taking the comma in the list as one between arguments.
        QCOMPARE(image.sources(),
                 (QStringList{"qrc:/assets/terminalU.svg", "qrc:/assets/terminalF.svg"}));
    }
};

// Creates a QCoreApplication, so no display is needed, yet the timers have an event loop and
// applicationDirPath() has an answer.
QTEST_GUILESS_MAIN(TestUtils)
#include "tst_utils.moc"
