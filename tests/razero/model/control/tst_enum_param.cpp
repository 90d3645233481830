/*
 * Tests a parameter that ties an index into a list of texts to one stored text setting. Each test
 * puts an EnumParam over a settings value backed by a real file in a temporary folder, and then
 * checks index, text, signal count and stored text against one another. The initial tests go from
 * the stored text to the index, the setIndex tests from the index back to the stored text. The
 * remaining tests cover a text changed past the parameter, a second parameter over the same file,
 * and reads and writes from QML.
 */
#include "razero/model/control/EnumParam.h"
#include "settings/Storage.h"
#include "settings/Value.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using razero::model::control::EnumParam;

// QTest columns carry their values through Qt's meta-type system, so the optional has to be
// declared to it, outside any namespace, before the data functions use it.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Also passed to contains(), which tells a setting that was never written from one that holds an
// empty text.
QString const key = QStringLiteral("receiver/razero/params/messages/period");

// "5HZ" is listed twice, at 2 and 4, so that the two directions differ: looking up the text gives
// 2, while choosing index 4 keeps 4.
QStringList periods()
{
    return {QStringLiteral("OFF"), QStringLiteral("1HZ"), QStringLiteral("5HZ"), QStringLiteral("10HZ"),
            QStringLiteral("5HZ")};
}

// A real settings file in a throw-away folder, with one text value in it.
struct Stored
{
    explicit Stored(std::optional<QString> const& initial = std::nullopt)
    {
        // An empty optional leaves the key out of the file, while an optional holding a null
        // QString writes it; the cases "nothing stored" and "empty text stored" depend on this
        // difference.
        if (initial)
            value.setValue(*initial);
    }

    // The order of these members matters: the folder must exist before the storage takes a path in
    // it, and the storage before the value bound to it. They are destroyed the other way round,
    // the folder last.
    QTemporaryDir dir;
    settings::Storage storage{dir.filePath(QStringLiteral("ViziziZIDU.ini"))};
    settings::Value<QString> value{storage, key};
};

} // namespace

class TstEnumParam : public QObject
{
    Q_OBJECT

private slots:
    void initialIndex_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<qsizetype>("index");

        QTest::newRow("stored text found") << std::optional<QString>(QStringLiteral("10HZ")) << qsizetype(3);
        // The search stops at the first match, so the "5HZ" at index 4 cannot be reached from a
        // stored text.
        QTest::newRow("first of two equal texts") << std::optional<QString>(QStringLiteral("5HZ")) << qsizetype(2);
        QTest::newRow("nothing stored") << std::optional<QString>() << qsizetype(0);
        QTest::newRow("empty text stored") << std::optional<QString>(QString()) << qsizetype(0);
        QTest::newRow("unknown text") << std::optional<QString>(QStringLiteral("20HZ")) << qsizetype(0);
        // The text must match whole and in its case: "10hz" and "10" both fall back to index 0
        // although "10HZ" is in the list.
        QTest::newRow("case differs") << std::optional<QString>(QStringLiteral("10hz")) << qsizetype(0);
        QTest::newRow("part of a text") << std::optional<QString>(QStringLiteral("10")) << qsizetype(0);
    }

    // The stored text chooses the index; building never writes the setting.
    void initialIndex()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(qsizetype, index);
        Stored setting(stored);

        EnumParam param(setting.value, periods());

        QCOMPARE(param.index(), index);
        QCOMPARE(param.values(), periods());
        // Falling back to index 0 must not store "OFF": with "20HZ" stored, the index is 0 and the
        // setting still reads "20HZ"; with nothing stored, the key stays absent.
        QCOMPARE(setting.storage.contains(key), stored.has_value());
        QCOMPARE(setting.value.value(), stored.value_or(QString()));
    }

    void setIndex_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<qsizetype>("write");
        QTest::addColumn<qsizetype>("index");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<QString>("stored");

        // The parameter starts on "1HZ" (index 1), which is also stored.
        QTest::newRow("another choice") << periods() << qsizetype(3) << qsizetype(3) << 1 << "10HZ";
        QTest::newRow("first choice") << periods() << qsizetype(0) << qsizetype(0) << 1 << "OFF";
        // The text stored is "5HZ", which a lookup would find at 2, yet the index must stay 4 as
        // it was written.
        QTest::newRow("last choice") << periods() << qsizetype(4) << qsizetype(4) << 1 << "5HZ";
        QTest::newRow("the same choice again") << periods() << qsizetype(1) << qsizetype(1) << 1 << "1HZ";
        // Five values give the range 0 to 4, so -1 and 5 are the nearest indexes outside it.
        QTest::newRow("negative ignored") << periods() << qsizetype(-1) << qsizetype(1) << 0 << "1HZ";
        QTest::newRow("one past the end ignored") << periods() << qsizetype(5) << qsizetype(1) << 0 << "1HZ";
        QTest::newRow("far outside ignored") << periods() << qsizetype(1000) << qsizetype(1) << 0 << "1HZ";
        // With an empty list even 0 is out of range: the index reads 0, nothing is signalled and
        // the stored "1HZ" stays.
        QTest::newRow("no values at all") << QStringList() << qsizetype(0) << qsizetype(0) << 0 << "1HZ";
    }

    // A choice inside the list is stored and signalled, also when it does not
    // change; one outside the list is ignored altogether.
    void setIndex()
    {
        QFETCH(QStringList, values);
        QFETCH(qsizetype, write);
        QFETCH(qsizetype, index);
        QFETCH(int, emitted);
        QFETCH(QString, stored);
        Stored setting(QStringLiteral("1HZ"));
        EnumParam param(setting.value, values);
        // Connected after the parameter is built, so the count covers setIndex() alone.
        QSignalSpy changed(&param, &EnumParam::indexChanged);

        param.setIndex(write);

        QCOMPARE(param.index(), index);
        QCOMPARE(changed.count(), emitted);
        QCOMPARE(setting.value.value(), stored);
        // With no values there is no element at index 0, so at(0) may not be called and the text
        // is expected to be empty.
        if (values.isEmpty())
            QCOMPARE(param.text(), QString());
        else
            QCOMPARE(param.text(), values.at(index));
    }

    // The same choice twice is stored twice: a text changed behind the
    // parameter's back is written over again.
    void sameChoiceStoresAgain()
    {
        Stored setting(QStringLiteral("5HZ"));
        EnumParam param(setting.value, periods());
        QSignalSpy changed(&param, &EnumParam::indexChanged);

        // The parameter stays on index 2 while the setting now says "OFF". Writing 2 again must
        // still store "5HZ", so setIndex() may not return early on an equal index.
        setting.value.setValue(QStringLiteral("OFF"));
        param.setIndex(2);
        QCOMPARE(setting.value.value(), QStringLiteral("5HZ"));
        QCOMPARE(changed.count(), 1);
    }

    // The choice survives a restart of the program: a new parameter over the
    // same file starts on it.
    void survivesRestart()
    {
        QTemporaryDir dir;
        QString const path = dir.filePath(QStringLiteral("ViziziZIDU.ini"));
        {
            // The block destroys the first parameter, value and storage before the path is opened
            // again, so the index 3 below comes by way of the file.
            settings::Storage storage(path);
            settings::Value<QString> value(storage, key);
            EnumParam param(value, periods());
            param.setIndex(3);
        }
        settings::Storage storage(path);
        settings::Value<QString> value(storage, key);
        EnumParam param(value, periods());
        QCOMPARE(param.index(), qsizetype(3));
        QCOMPARE(param.text(), QStringLiteral("10HZ"));
    }

    // The views bind `values` and write `index` from a JS number.
    void fromQml()
    {
        // Nothing is stored, so the parameter starts on index 0 and the script's write of 3 is a
        // real change.
        Stored setting;
        EnumParam param(setting.value, periods());
        QSignalSpy changed(&param, &EnumParam::indexChanged);
        QQmlEngine engine;
        // Set before the component is created, because its bindings look up `param` during
        // creation. The parameter is also declared before the engine and so outlives it.
        engine.rootContext()->setContextProperty(QStringLiteral("param"), &param);
        QQmlComponent component(&engine);
        // The writes of 9 and -1 fall outside the five values and are ignored, which leaves index
        // 3, one signal and "10HZ" stored.
        component.setData(R"(
import QtQml
QtObject {
    property int count: param.values.length
    property string third: param.values[2]
    property int index: param.index
    Component.onCompleted: {
        param.index = 3
        param.index = 9
        param.index = -1
    }
}
)",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        // create() returns null when the QML does not compile; the error text then tells why the
        // test failed.
        QVERIFY2(object, qPrintable(component.errorString()));

        QCOMPARE(object->property("count").toInt(), 5);
        QCOMPARE(object->property("third").toString(), QStringLiteral("5HZ"));
        // The QML property was bound while the index was 0, so reading 3 here shows that
        // indexChanged reached the binding.
        QCOMPARE(object->property("index").toInt(), 3);
        QCOMPARE(param.index(), qsizetype(3));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(setting.value.value(), QStringLiteral("10HZ"));
    }
};

QTEST_GUILESS_MAIN(TstEnumParam)
#include "tst_enum_param.moc"
