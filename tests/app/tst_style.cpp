/*
 * Checks the style's colours and sizes along the path a view takes: evaluate() compiles a small
 * QML object that reads MainStyle and hands its value back to C++. The tests share one style and
 * one engine, and initTestCase() must register the style before the first expression runs. Beside
 * the QML reads, collect() walks the C++ meta-objects to check that nothing is writable, and the
 * last test builds the colour objects through their meta-types, without the shared style.
 */
#include "model/Style.h"

#include <QColor>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

class TestStyle : public QObject
{
    Q_OBJECT

    model::Style style_;
    // Declared after style_, so it is destroyed first and does not outlive the object its QML
    // singleton refers to.
    QQmlEngine engine_;

    // Evaluates a QML expression with the style published as MainStyle.
    QVariant evaluate(QString const& expression)
    {
        QQmlComponent component(&engine_);
        component.setData(QStringLiteral("import QtQuick\nimport main.Model.Style\n"
                                         "QtObject { property var value: %1 }")
                              .arg(expression)
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> const object(component.create());
        // A failed compile or creation gives null. The warning fails the test through
        // failOnWarning(), and the invalid QVariant converts to 0, false or an invalid colour,
        // none of which the callers expect.
        if (object == nullptr) {
            qWarning() << component.errorString();
            return {};
        }
        return object->property("value");
    }

    // Every property below object, with its path from the style.
    void collect(QObject const* object, QString const& path, QList<QPair<QString, QMetaProperty>>& out)
    {
        QMetaObject const* meta = object->metaObject();
        // Starts at propertyOffset() to leave out inherited properties: QObject's own objectName
        // is writable and would fail constant().
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            QMetaProperty const property = meta->property(i);
            QString const name = path.isEmpty() ? QString::fromLatin1(property.name())
                                                : path + QLatin1Char('.') + QString::fromLatin1(property.name());
            out.append({name, property});
            // A sub-object is listed itself and then entered, so the walk passes size and
            // size.height on its way to size.height.cell. The pointer must not be null, since the
            // recursion calls metaObject() on it at once.
            if (property.metaType().flags() & QMetaType::PointerToQObject)
                collect(property.read(object).value<QObject*>(), name, out);
        }
    }

private slots:
    void initTestCase()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        qmlRegisterSingletonInstance("main.Model.Style", 1, 0, "MainStyle", &style_);
    }

    void values_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariant>("expected");

        auto color = [](char const* text) { return QVariant::fromValue(QColor(QString::fromLatin1(text))); };
        QTest::newRow("general.primary") << "color.general.primary" << color("#2178dc");
        QTest::newRow("general.secondary") << "color.general.secondary" << color("#deedff");
        QTest::newRow("general.tertiary") << "color.general.tertiary" << color("#4a9af5");
        QTest::newRow("general.background") << "color.general.background" << color("#ffffff");
        QTest::newRow("disable.primary") << "color.disable.primary" << color("#bfbfbf");
        QTest::newRow("disable.secondary") << "color.disable.secondary" << color("#d3d3d3");
        QTest::newRow("text.label") << "size.text.label" << QVariant(12);
        QTest::newRow("text.button") << "size.text.button" << QVariant(14);
        QTest::newRow("height.label") << "size.height.label" << QVariant(30);
        QTest::newRow("height.cell") << "size.height.cell" << QVariant(42);
        QTest::newRow("height.pageToolbar") << "size.height.pageToolbar" << QVariant(54);
        QTest::newRow("height.button") << "size.height.button" << QVariant(60);
        QTest::newRow("margin.def") << "size.margin.def" << QVariant(1);
        QTest::newRow("margin.betweenGroups") << "size.margin.betweenGroups" << QVariant(4);
        QTest::newRow("margin.bottomInsideGroup") << "size.margin.bottomInsideGroup" << QVariant(8);
        QTest::newRow("margin.bottomAfterEdit") << "size.margin.bottomAfterEdit" << QVariant(10);
    }

    // Each value as a view reads it from MainStyle.
    void values()
    {
        QFETCH(QString, path);
        QFETCH(QVariant, expected);

        QVariant const value = evaluate(QStringLiteral("MainStyle.") + path);
        // The row's expected type picks the comparison: colours must also be fully opaque, sizes
        // are compared after conversion to int.
        if (expected.metaType() == QMetaType::fromType<QColor>()) {
            QColor const color = value.value<QColor>();
            QCOMPARE(color, expected.value<QColor>());
            QCOMPARE(color.alpha(), 255);
        } else {
            QCOMPARE(value.toInt(), expected.toInt());
        }
    }

    // The disabled secondary colour is the SVG colour named "lightgray".
    void lightgrayByName()
    {
        QCOMPARE(evaluate(QStringLiteral("Qt.colorEqual(MainStyle.color.disable.secondary, \"#d3d3d3\")")).toBool(),
                 true);
        QCOMPARE(evaluate(QStringLiteral("Qt.colorEqual(MainStyle.color.disable.secondary, \"lightgray\")")).toBool(),
                 true);
    }

    // Nothing can be changed: every property is constant and read-only, and
    // an assignment from QML fails.
    void constant()
    {
        QList<QPair<QString, QMetaProperty>> properties;
        collect(&style_, QString(), properties);
        // Seven sub-objects and sixteen values, 23 in all: color and size, then general and
        // disable, their 4 and 2 colours, then text, height and margin with 2, 4 and 4 sizes. A
        // property added to the style changes this sum.
        QCOMPARE(properties.size(), 2 + 2 + 4 + 2 + 3 + 2 + 4 + 4);
        for (auto const& [path, property] : properties) {
            QVERIFY2(property.isConstant(), qPrintable(path));
            QVERIFY2(!property.isWritable(), qPrintable(path));
        }

        // The assignment throws, and the function turns the exception into true. Uncaught, it
        // would be logged as a warning, which fails the test.
        QVariant const refused = evaluate(QStringLiteral(
            "(function() { try { MainStyle.size.height.cell = 5; return false } catch (e) { return true } })()"));
        QCOMPARE(refused.toBool(), true);
        QCOMPARE(style_.size()->height()->cell(), 42);
    }

    // The colour objects are default-constructible meta-types carrying the
    // same colours.
    void colourMetaTypes()
    {
        // fromName() finds only registered names. For an unknown one it returns an invalid type,
        // and the comparison below ends the test before create() is called.
        QMetaType const general = QMetaType::fromName("model::style::color::General");
        QCOMPARE(general, QMetaType::fromType<model::style::color::General>());
        auto* const madeGeneral = static_cast<model::style::color::General*>(general.create());
        QVERIFY(madeGeneral != nullptr);
        QCOMPARE(madeGeneral->primary(), QColor(QStringLiteral("#2178dc")));
        QCOMPARE(madeGeneral->background(), QColor(Qt::white));
        general.destroy(madeGeneral);

        QMetaType const disable = QMetaType::fromName("model::style::color::Disable");
        QCOMPARE(disable, QMetaType::fromType<model::style::color::Disable>());
        auto* const madeDisable = static_cast<model::style::color::Disable*>(disable.create());
        QVERIFY(madeDisable != nullptr);
        // 0xd3 is 13 * 16 + 3 = 211, so this is the same grey as "#d3d3d3".
        QCOMPARE(madeDisable->secondary(), QColor(211, 211, 211));
        disable.destroy(madeDisable);
    }
};

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
