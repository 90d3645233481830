/*
 * Checks how StringEx turns received fields into a stored value and the texts shown for it. For
 * numbers, set() parses the field, and the command type given as its template argument formats the
 * number and supplies the title; byte and string values are shown as their own text. The tests
 * send readings one after another and look at the value, the texts and the change flags after
 * each, since the result often depends on what was shown before. The language used for one title
 * is static and shared, so a test that changes it has to put it back.
 */
#include "receiver/data/control/StringEx.h"

#include <QRegularExpression>
#include <QTest>

using receiver::data::control::StringEx;
using Clear = utils::data::control::IString::Clear;

namespace {

struct IndX
{
    static QString title() { return QStringLiteral("Bx"); }
    static QString text(double v) { return QString::number(v, 'f', 3); }
};

struct Duration
{
    static QString title() { return QStringLiteral("File duration, min"); }
    static QString text(long long v) { return QString::number(v); }
};

// Has no text() because it is used only with byte and string values, which need no formatting.
struct Health
{
    static QString title() { return QStringLiteral("Health"); }
};

// A title in the language of the moment.
struct Localised
{
    // Can be changed while the program runs, and title() reads it at each call, so a test can
    // switch the language between two looks at the same object.
    static inline QString language = QStringLiteral("en");
    static QString title() { return language == QLatin1String("ru") ? QStringLiteral("Длительность") : QStringLiteral("Duration"); }
    static QString text(double v) { return QString::number(v); }
};

} // namespace

class TestStringEx : public QObject
{
    Q_OBJECT

private slots:
    void doubleDriftInSteps();
    void firstReadingOfZeroIsShown_data();
    void firstReadingOfZeroIsShown();
    void unreadableNumber();
    void emptyFieldCountsAsZero();
    void integersBeyondThirtyTwoBits_data();
    void integersBeyondThirtyTwoBits();
    void clearOfTheValueOnly();
    void titleFollowsTheLanguage();
    void textsShowThemselves();
};

void TestStringEx::doubleDriftInSteps()
{
    StringEx<double> f;
    f.set<IndX>(QByteArrayView("12.3456"));
    QCOMPARE(f.text().value(), QString("12.346"));
    QVERIFY(f.text().valueChanged());

    struct Step { char const* text; double stored; bool changed; };
    Step const steps[] = { { "12.3459", 12.3456, false },
                           { "12.3464", 12.3456, false },
                           { "12.3470", 12.3470, true } };
    for (Step const& step : steps) {
        QString const before = f.text().value();
        f.set<IndX>(QByteArrayView(step.text));
        QCOMPARE(f.value(), step.stored);
        QCOMPARE(f.text().value() != before, step.changed);
    }
    QCOMPARE(f.text().value(), QString("12.347"));
}

void TestStringEx::firstReadingOfZeroIsShown_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::newRow("0") << QByteArray("0");
    // Three decimals turn this into "0.000", the same text as for a plain 0.
    QTest::newRow("0.0004") << QByteArray("0.0004");
    QTest::newRow("empty") << QByteArray();
}

void TestStringEx::firstReadingOfZeroIsShown()
{
    QFETCH(QByteArray, first);
    StringEx<double> d;
    d.set<IndX>(QByteArrayView(first));
    // The expected text is made from the stored number, so the check holds whether 0.0004 was kept
    // as it is or as 0.
    QCOMPARE(d.text().value(), IndX::text(d.value()));
    QVERIFY(!d.text().value().isEmpty());
    QVERIFY(d.text().valueChanged());
    d.set<IndX>(QByteArrayView("0.5"));
    QCOMPARE(d.text().value(), QString("0.500"));
    QVERIFY(d.text().valueChanged());

    StringEx<long long> n;
    n.set<Duration>(QByteArrayView("0"));
    QCOMPARE(n.text().value(), QString("0"));
}

void TestStringEx::unreadableNumber()
{
    StringEx<double> f;
    // Qt Test fails a test whose announced message never comes, so this also checks that the
    // failure is logged. It covers one message only and has to be repeated before each unreadable
    // field.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("abc"));
    f.set<IndX>(QByteArrayView("abc"));
    // A failed reading stores 0 and empties the text but still sets the title, so it can be told
    // from a real 0 by its empty text.
    QCOMPARE(f.value(), 0.0);
    QVERIFY(f.text().value().isEmpty());
    QCOMPARE(f.text().name(), QString("Bx"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("abc"));
    f.set<IndX>(QByteArrayView("abc"));
    // The text was empty already, so a second failure in a row is no change.
    QVERIFY(!f.text().valueChanged());

    // A reading after a failure is shown, even 0.
    f.set<IndX>(QByteArrayView("0"));
    QCOMPARE(f.text().value(), QString("0.000"));
    f.set<IndX>(QByteArrayView("7.5"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("x1"));
    f.set<IndX>(QByteArrayView("x1"));
    QVERIFY(f.text().value().isEmpty());
    QVERIFY(f.text().valueChanged());
}

// An empty field is a reading of 0 and shows "0.000", unlike an unreadable one, which shows
// nothing.
void TestStringEx::emptyFieldCountsAsZero()
{
    StringEx<double> f;
    f.set<IndX>(QByteArrayView("7.5"));
    f.set<IndX>(QByteArrayView(""));
    QCOMPARE(f.value(), 0.0);
    QCOMPARE(f.text().value(), QString("0.000"));
    QVERIFY(f.text().valueChanged());
}

// The number is kept in a long long, yet only the range of a signed 32-bit integer is accepted:
// 2147483647 is shown, while 2147483648 gives 0 and an empty text, just like "4x".
void TestStringEx::integersBeyondThirtyTwoBits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<long long>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("60") << "60" << 60LL << "60";
    QTest::newRow("largest") << "2147483647" << 2147483647LL << "2147483647";
    QTest::newRow("smallest") << "-2147483648" << -2147483648LL << "-2147483648";
    QTest::newRow("one past") << "2147483648" << 0LL << "";
    QTest::newRow("one below") << "-2147483649" << 0LL << "";
    QTest::newRow("spaces") << " 42 " << 42LL << "42";
    QTest::newRow("not a number") << "4x" << 0LL << "";
}

void TestStringEx::integersBeyondThirtyTwoBits()
{
    QFETCH(QString, text);
    QFETCH(long long, value);
    QFETCH(QString, shown);
    StringEx<long long> f;
    // The rows with no text to show are the ones that must fail and log the field. Escaping makes
    // the pattern match the field literally.
    if (shown.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(text.trimmed())));
    f.set<Duration>(text);
    QCOMPARE(f.value(), value);
    QCOMPARE(f.text().value(), shown);
    QCOMPARE(f.text().name(), QString("File duration, min"));
}

void TestStringEx::clearOfTheValueOnly()
{
    StringEx<long long> f;
    f.set<Duration>(QByteArrayView("5"));
    // Only the value goes: the number falls back to 0 and the title stays.
    f.clear(Clear::Value);
    QCOMPARE(f.text().name(), QString("File duration, min"));
    QVERIFY(f.text().value().isEmpty());
    QVERIFY(f.text().valueChanged());
    QCOMPARE(f.value(), 0LL);
    // The same 5 as before the clear has to appear again and count as a change, because it is
    // compared with a text that is now empty.
    f.set<Duration>(QByteArrayView("5"));
    QCOMPARE(f.text().value(), QString("5"));
    QVERIFY(f.text().valueChanged());
    // After a clear a 0 is shown too.
    f.clear(Clear::Both);
    f.set<Duration>(QByteArrayView("0"));
    QCOMPARE(f.text().value(), QString("0"));
}

void TestStringEx::titleFollowsTheLanguage()
{
    // The title is looked up when read, never kept in the first language.
    Localised::language = QStringLiteral("en");
    StringEx<double> f;
    f.set<Localised>(QByteArrayView("1"));
    QCOMPARE(f.text().name(), QString("Duration"));
    Localised::language = QStringLiteral("ru");
    QCOMPARE(f.text().name(), QString("Длительность"));
    f.set<Localised>(QByteArrayView("2"));
    QCOMPARE(f.text().name(), QString("Длительность"));
    Localised::language = QStringLiteral("en");
    QCOMPARE(f.text().name(), QString("Duration"));
    // A cleared name stays empty, although the title could still be looked up, until the next
    // set() brings it back.
    f.clear(Clear::Name);
    QVERIFY(f.text().name().isEmpty());
    QVERIFY(f.text().nameChanged());
    f.set<Localised>(QByteArrayView("3"));
    QCOMPARE(f.text().name(), QString("Duration"));
    QVERIFY(f.text().nameChanged());
}

void TestStringEx::textsShowThemselves()
{
    StringEx<QByteArray> health;
    health.setName<Health>();
    health.setValue<Health>(" Good \r\n");
    QCOMPARE(health.text().name(), QString("Health"));
    QCOMPARE(health.text().value(), QString("Good"));
    // The padding counts when the change is judged: the same padded bytes report a change again,
    // though the text stays "Good", while the bare "Good" does not.
    health.setValue<Health>(" Good \r\n");
    QVERIFY(health.text().valueChanged());
    health.setValue<Health>("Good");
    QVERIFY(!health.text().valueChanged());

    StringEx<QString> prefix;
    prefix.setName<Health>();
    prefix.setValue<Health>(QStringLiteral("LOG"));
    QCOMPARE(prefix.text().value(), QString("LOG"));
}

QTEST_GUILESS_MAIN(TestStringEx)
#include "tst_string_ex.moc"
