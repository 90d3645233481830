/*
 * Tests small helpers one by one: the natural ordering of texts with numbers, access to list items
 * with a fallback for bad indexes, joining and resetting of values, and the name and value pair
 * with its change flags. The small types at the top give the templates something to work on, and
 * the tests share no state. Tests of bad indexes announce the expected debug message before the
 * call, since the helper reports the index as well as returning a fallback.
 */
#include "utils/Items.h"
#include "utils/Seq.h"
#include "utils/data/control/String.h"
#include "utils/sort/Num.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <utility>

namespace {

// Offers each kind of member that Items::value can be pointed at: data members of two types, a
// getter without arguments and one that takes an argument.
struct Port
{
    QByteArray name;
    bool switched = false;
    QString label() const { return QString::fromLatin1(name); }
    QString tagged(const QString& tag) const { return tag + QString::fromLatin1(name); }
};

// A pair whose reset is counted, to see the order seq::clear keeps.
struct Group
{
    // Not owned; the list must outlive the group. Both groups of a test write into the same list,
    // which is how their order shows.
    QList<int>* log;
    int id;
    void clear() { log->append(id); }
};

// A mode that is reset by setting it from an empty text.
struct Mode
{
    // Starts non-empty so that the reset can be seen.
    QByteArray value = "x";
    void set(QByteArrayView text) { value = text.toByteArray(); }
};

} // namespace

class TestHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the expected answer for both argument orders. Both false means that the texts
    // rank as equal, even where they differ, as f007 and f7 do: the numbers are 7 in both.
    void naturalOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("aFirst");
        QTest::addColumn<bool>("bFirst");

        QTest::newRow("number by value") << "file2" << "file10" << true << false;
        QTest::newRow("number ends first inside a number") << "a1x" << "a12" << true << false;
        QTest::newRow("prefix first") << "abc" << "abcd" << true << false;
        QTest::newRow("code units, upper before lower") << "B" << "a" << true << false;
        QTest::newRow("equal") << "same1" << "same1" << false << false;
        QTest::newRow("empty texts") << "" << "" << false << false;
        QTest::newRow("empty before any") << "" << "a" << true << false;
        QTest::newRow("digits of the prefix are not compared") << "x12" << "x102" << false << false;
        QTest::newRow("leading zeros same value") << "f007" << "f7" << false << false;
        QTest::newRow("serial ports") << "ttyUSB2" << "ttyUSB10" << true << false;
        QTest::newRow("letter against digit outside a number") << "a-" << "a1" << true << false;
        // Outside a number on both sides plain code units decide: the digit 1 (0x31) comes after
        // the hyphen (0x2D) and before the letter b (0x62).
        QTest::newRow("digit against letter outside a number") << "a1" << "ab" << true << false;
        QTest::newRow("dates") << "2024-01-09 10:00:00" << "2024-01-10 09:00:00" << true << false;
        // The run of twenty digits exceeds the largest signed 64-bit value, 9223372036854775807,
        // and must still rank after 5.
        QTest::newRow("run too long for 64 bits") << "n99999999999999999999" << "n5" << false << true;
    }

    void naturalOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, aFirst);
        QFETCH(bool, bFirst);
        using utils::sort::Num;
        QCOMPARE(Num::pred(a, b, true), aFirst);
        // Asking both ways round shows that the order is strict; a sort needs that at most one of
        // the two answers is true.
        QCOMPARE(Num::pred(b, a, true), bFirst);
        // Descending is exactly the reverse of ascending.
        QCOMPARE(Num::pred(a, b, false), Num::pred(b, a, true));
        QCOMPARE(Num::pred(b, a, false), Num::pred(a, b, true));
    }

    void naturalOrderSortsStably()
    {
        QStringList names{"log10.txt", "log2.txt", "Log1.txt", "log2.txt", "log1.txt", "log"};
        std::stable_sort(names.begin(), names.end(),
                         [](const QString& a, const QString& b) { return utils::sort::Num::pred(a, b, true); });
        // Log1.txt comes first because the capital L (0x4C) is below the small l (0x6C); log
        // precedes log1.txt as its prefix.
        QCOMPARE(names, (QStringList{"Log1.txt", "log", "log1.txt", "log2.txt", "log2.txt", "log10.txt"}));
        std::stable_sort(names.begin(), names.end(),
                         [](const QString& a, const QString& b) { return utils::sort::Num::pred(a, b, false); });
        QCOMPARE(names, (QStringList{"log10.txt", "log2.txt", "log2.txt", "log1.txt", "log", "Log1.txt"}));
    }

    // The same function has to work on bytes as well as on QString. By plain bytes file10 would
    // come first, as 1 is below 9.
    void naturalOrderOnBytes()
    {
        const QByteArray a = "file9.bin";
        const QByteArray b = "file10.bin";
        QVERIFY(utils::sort::Num::pred(a, b, true));
        QVERIFY(!utils::sort::Num::pred(b, a, true));
    }

    void digitRuns()
    {
        using utils::sort::Num;
        QVERIFY(Num::isDigit(QLatin1Char('0')));
        QVERIFY(Num::isDigit(QLatin1Char('9')));
        QVERIFY(!Num::isDigit(QLatin1Char('a')));
        QVERIFY(!Num::isDigit(QChar(0x0663))); // an Arabic-Indic digit is not a run digit
        const QString run = QStringLiteral("012345");
        // The range is half open, from the first digit to one past the last. A leading zero does
        // not mean octal, and an empty range gives 0.
        QCOMPARE(Num::toInt64(run.begin(), run.end()), 12345);
        QCOMPARE(Num::toInt64(run.begin(), run.begin()), 0);
    }

    // The forms of Items::value with a valid index: the item itself, a data member, a getter, and
    // a getter with its arguments passed on.
    void itemsInside()
    {
        const QList<QByteArray> fields{"a", "b", "c"};
        QCOMPARE(utils::Items::value(2, fields), QByteArray("c"));

        const QList<Port> ports{{"COM1", true}, {"COM2", false}};
        QCOMPARE(utils::Items::value(0, ports, &Port::name), QByteArray("COM1"));
        QCOMPARE(utils::Items::value(0, ports, &Port::switched), true);
        QCOMPARE(utils::Items::value(1, ports, &Port::label), QStringLiteral("COM2"));
        QCOMPARE(utils::Items::value(1, ports, &Port::tagged, QStringLiteral("port ")), QStringLiteral("port COM2"));

        const QList<QPair<QString, QString>> options{{"SPEED", "yes"}};
        QCOMPARE(utils::Items::value(0, options, &QPair<QString, QString>::second), QStringLiteral("yes"));

        using Row = QMap<long long, QString>;
        const QList<Row> rows{{{1, "one"}}};
        QCOMPARE(utils::Items::value(0, rows, &Row::value, 1LL, QStringLiteral("-")), QStringLiteral("one"));
        // The row exists but lacks key 2, so the dash is the default of QMap::value. In the last
        // check the row itself is missing, so the map is not asked and the helper's own fallback
        // comes back.
        QCOMPARE(utils::Items::value(0, rows, &Row::value, 2LL, QStringLiteral("-")), QStringLiteral("-"));
        // Must stand before the call that logs. Qt also fails the test if the message does not
        // come, so this checks the logging too; the space after the number keeps 10 from matching.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("index 1 "));
        QCOMPARE(utils::Items::value(1, rows, &Row::value, 1LL, QStringLiteral("-")), QStringLiteral("[err]"));
    }

    void itemsOutside_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("past the end") << 5;
        // The size is the first invalid index: three items have the indexes 0 to 2.
        QTest::newRow("size") << 3;
        QTest::newRow("negative") << -1;
    }

    void itemsOutside()
    {
        QFETCH(int, index);
        const QList<QByteArray> fields{"a", "b", "c"};
        const QRegularExpression line(QStringLiteral("index %1 ").arg(index));

        // One call covers one message, so it is repeated before each access.
        QTest::ignoreMessage(QtDebugMsg, line);
        QCOMPARE(utils::Items::value(index, fields), QByteArray("[err]"));

        // All ports are switched on, so a false below can only be the fallback. The fallback
        // depends on the result type: [err] for texts, false for a bool, a default-made item for a
        // whole item.
        const QList<Port> ports{{"COM1", true}, {"COM2", true}, {"COM3", true}};
        QTest::ignoreMessage(QtDebugMsg, line);
        QCOMPARE(utils::Items::value(index, ports, &Port::switched), false);
        QTest::ignoreMessage(QtDebugMsg, line);
        QCOMPARE(utils::Items::value(index, ports, &Port::label), QStringLiteral("[err]"));
        QTest::ignoreMessage(QtDebugMsg, line);
        QCOMPARE(utils::Items::value(index, ports).name, QByteArray()); // an empty item
    }

    // The first argument is the start of the result and the rest are appended in order, whether
    // byte array, view, single character or literal.
    void fmtJoinsPieces()
    {
        const QByteArray value = "10";
        const QByteArray line = utils::seq::fmt(QByteArray("$ElMask$SET,"), QByteArrayView("EMP"), ',', value, "\r\n");
        QCOMPARE(line, QByteArray("$ElMask$SET,EMP,10\r\n"));
        QCOMPARE(utils::seq::fmt(QByteArray("head")), QByteArray("head"));
        // A null text pointer adds nothing and must not be read.
        const char* none = nullptr;
        QCOMPARE(utils::seq::fmt(QByteArray(), none, 'x'), QByteArray("x"));
    }

    void clearResetsEachItemInOrder()
    {
        QList<int> log;
        Group first{&log, 1};
        Group second{&log, 2};
        QByteArray buffer = "pending";
        long long number = 42;
        double real = 1.5;
        Mode mode;
        utils::data::control::String pair;
        pair.set("Title", "7");

        // Mixes types that are reset in different ways: by clear(), by assigning zero, and by
        // setting an empty text. The groups stand apart from each other to show that the order
        // holds across the other items.
        utils::seq::clear(buffer, first, number, pair, second, real, mode);

        QVERIFY(buffer.isEmpty());
        QCOMPARE(log, (QList<int>{1, 2}));
        QCOMPARE(number, 0);
        QCOMPARE(real, 0.0);
        QVERIFY(mode.value.isEmpty());
        QVERIFY(pair.name().isEmpty());
        QVERIFY(pair.value().isEmpty());
        QVERIFY(pair.nameChanged());
        QVERIFY(pair.valueChanged());
    }

    // A new pair counts as changed although both texts are empty, so a first look at the flags
    // reports it.
    void stringStartsEmptyAndChanged()
    {
        const utils::data::control::String pair;
        QVERIFY(pair.name().isEmpty());
        QVERIFY(pair.value().isEmpty());
        QVERIFY(pair.nameChanged());
        QVERIFY(pair.valueChanged());
    }

    // Both flags are worked out anew by each set and compare the trimmed value with the stored
    // one: " 5 " and "5\t" are both stored as 5, so the second call changes nothing.
    void stringSet()
    {
        utils::data::control::String pair;
        pair.set("Height", " 5 ");
        QCOMPARE(pair.name(), QStringLiteral("Height"));
        QCOMPARE(pair.value(), QStringLiteral("5"));
        QVERIFY(pair.nameChanged());
        QVERIFY(pair.valueChanged());

        pair.set("Height", "5\t");
        QVERIFY(!pair.nameChanged());
        QVERIFY(!pair.valueChanged());

        pair.set("Height", "6");
        QVERIFY(!pair.nameChanged());
        QVERIFY(pair.valueChanged());

        pair.set("Altitude", "6");
        QVERIFY(pair.nameChanged());
        QVERIFY(!pair.valueChanged());
    }

    void stringSetDoesNotRunHook()
    {
        // Counts the calls of the virtual hook; set must leave it at 0.
        struct Hooked : utils::data::control::String
        {
            int runs = 0;
            void afterSetValue() override { ++runs; }
        } pair;
        pair.set("a", "b");
        QCOMPARE(pair.runs, 0);
    }

    // The number is a bit mask: 1 for the name, 2 for the value, 3 for both. A flag is expected to
    // be true only if that part was selected and held text before, so clearing an empty name
    // leaves nameChanged false.
    void stringClear_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("what");
        QTest::addColumn<bool>("nameChanged");
        QTest::addColumn<bool>("valueChanged");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<QString>("valueAfter");

        QTest::newRow("both, empty name") << "" << "7" << 3 << false << true << "" << "";
        QTest::newRow("both, both set") << "T" << "7" << 3 << true << true << "" << "";
        QTest::newRow("value only") << "T" << "7" << 2 << false << true << "T" << "";
        QTest::newRow("name only") << "T" << "7" << 1 << true << false << "" << "7";
        QTest::newRow("value only, already empty") << "T" << "" << 2 << false << false << "T" << "";
    }

    void stringClear()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(int, what);
        QFETCH(bool, nameChanged);
        QFETCH(bool, valueChanged);
        QFETCH(QString, nameAfter);
        QFETCH(QString, valueAfter);

        utils::data::control::String pair;
        pair.set(name, value);
        // The first set raises flags of its own. Setting the same texts again lowers them, so what
        // is checked below comes from clear alone.
        pair.set(name, value); // both flags false now
        pair.clear(static_cast<utils::data::control::IString::Clear>(what));
        QCOMPARE(pair.nameChanged(), nameChanged);
        QCOMPARE(pair.valueChanged(), valueChanged);
        QCOMPARE(pair.name(), nameAfter);
        QCOMPARE(pair.value(), valueAfter);
    }
};

QTEST_GUILESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
