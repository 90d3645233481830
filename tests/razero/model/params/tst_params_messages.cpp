/*
 * Checks how messages are chosen and switched on: rows are flipped in a catalogue, a port and a
 * period are picked by index, and send turns them into one command per chosen message. The
 * selection lives in the names model alone, while the port and the period are stored in the
 * settings and outlast the model. Most tests look at the model and at the lines reaching the hub;
 * one puts a recording wrapper around the data layer, and one drives the same model from QML.
 */
#include "Receiver.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using razero::model::params::messages::Names;
using test::Receiver;

namespace {

// The message set of the data layer, with every send it is asked for kept.
class RecordingMessages : public razero::data::params::IMessages
{
public:
    explicit RecordingMessages(razero::data::params::IMessages& real)
        : m_real(real)
    {
    }

    // Noted first and then passed on, so the test sees the call itself while commands still reach
    // the hub.
    void send(QString const& port, QList<QString> const& names, QString const& period) override
    {
        calls.append({ port, names, period });
        m_real.send(port, names, period);
    }
    // Handed through unchanged, so a model built on the wrapper sees the real catalogue, ports and
    // periods.
    razero::data::params::messages::IData const& data() const override { return m_real.data(); }

    // Holds copies, because the arguments are references that need not outlive the call.
    struct Call
    {
        QString port;
        QList<QString> names;
        QString period;
    };
    QList<Call> calls;

private:
    // Not owned: the message set given to the constructor has to outlive the wrapper.
    razero::data::params::IMessages& m_real;
};

// Compares role 257, the name, and gives the first matching row or -1. Some callers pass the
// result straight to select, which ignores -1, so a missing name shows up there as a missing
// choice.
int rowOf(Names& names, QByteArray const& name)
{
    for (int row = 0; row < names.rowCount(); ++row) {
        if (names.data(names.index(row, 0), 257).toByteArray() == name)
            return row;
    }
    return -1;
}

} // namespace

class TstParamsMessages : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        Receiver r;
        auto* messages = r.model.messages();
        auto const& data = r.data.messages().data();
        QCOMPARE(messages->names()->rowCount(), data.messages().size());
        QCOMPARE(messages->port()->values(), QStringList(data.ports()));
        QCOMPARE(messages->period()->values(), QStringList(data.periods()));
        // The comparisons above would also hold for empty lists; the fixed sizes rule that out.
        // They have to be adapted when ports or periods are added.
        QCOMPARE(messages->port()->values().size(), 16);
        QCOMPARE(messages->period()->values().size(), 13);
    }

    void roles()
    {
        Receiver r;
        Names& names = *r.model.messages()->names();
        int const gga = rowOf(names, "GGA");
        QVERIFY(gga >= 0);
        QModelIndex const index = names.index(gga, 0);
        // The roles run from 256 to 259: group, name, description and selected. That makes 260 the
        // first number outside the table.
        QCOMPARE(names.roleNames().value(256), QByteArray("group"));
        QCOMPARE(names.roleNames().value(259), QByteArray("selected"));
        QCOMPARE(names.data(index, 256).toByteArray(), r.data.messages().data().messages().at(gga).group);
        QVERIFY(!names.data(index, 258).toString().isEmpty());
        QCOMPARE(names.data(index, 259).toBool(), false);
        test::DebugLines lines;
        QVERIFY(!names.data(index, 260).isValid());
        QVERIFY(lines.contains(QStringLiteral("260")));
    }

    void selectedItems_data()
    {
        QTest::addColumn<QByteArrayList>("clicks");
        QTest::addColumn<QString>("items");

        QTest::newRow("GGA then GSA") << QByteArrayList{ "GGA", "GSA" } << "GGA, GSA";
        QTest::newRow("GSA then GGA keeps the catalogue order") << QByteArrayList{ "GSA", "GGA" } << "GGA, GSA";
        // GGA goes on, GSA goes on, then GGA goes off again, which leaves GSA.
        QTest::newRow("the same row again removes it") << QByteArrayList{ "GGA", "GSA", "GGA" } << "GSA";
        QTest::newRow("nothing") << QByteArrayList{} << "";
        QTest::newRow("one") << QByteArrayList{ "ZDA" } << "ZDA";
    }

    // Each click flips one row and announces that row and the summary.
    void selectedItems()
    {
        QFETCH(QByteArrayList, clicks);
        QFETCH(QString, items);
        Receiver r;
        Names& names = *r.model.messages()->names();
        QSignalSpy summary(&names, &Names::selectedItemsChanged);
        QSignalSpy rows(&names, &QAbstractItemModel::dataChanged);
        for (QByteArray const& name : clicks) {
            int const row = rowOf(names, name);
            QVERIFY(row >= 0);
            emit names.select(row);
            // Arguments 0 and 1 are the first and the last changed index; the same row in both
            // means that no other row is announced.
            QCOMPARE(rows.last().at(0).value<QModelIndex>().row(), row);
            QCOMPARE(rows.last().at(1).value<QModelIndex>().row(), row);
            // By Qt's convention an empty role list means that any role of the row may have
            // changed.
            QVERIFY(rows.last().at(2).value<QList<int>>().isEmpty());
        }
        QCOMPARE(names.selectedItems(), items);
        QCOMPARE(summary.count(), clicks.size());
        QCOMPARE(rows.count(), clicks.size());
    }

    void selectOutside_data()
    {
        QTest::addColumn<int>("offset");

        QTest::newRow("-1") << -1;
        QTest::newRow("count") << 0;
        QTest::newRow("far beyond") << 1000;
    }

    // An index outside the list changes nothing and only logs.
    void selectOutside()
    {
        QFETCH(int, offset);
        Receiver r;
        Names& names = *r.model.messages()->names();
        // A negative offset is the index itself, others count from the end. With n rows, -1 stays
        // -1, 0 gives n, the first index past the last row, and 1000 gives n + 1000.
        qsizetype const index = offset < 0 ? offset : names.rowCount() + offset;
        QSignalSpy summary(&names, &Names::selectedItemsChanged);
        QSignalSpy rows(&names, &QAbstractItemModel::dataChanged);
        test::DebugLines lines;
        emit names.select(index);
        QCOMPARE(summary.count(), 0);
        QCOMPARE(rows.count(), 0);
        QCOMPARE(names.selectedItems(), QString());
        QVERIFY(lines.contains(QString::number(index)));
    }

    void unselectAll()
    {
        Receiver r;
        Names& names = *r.model.messages()->names();
        emit names.select(rowOf(names, "GGA"));
        emit names.select(rowOf(names, "GSA"));
        // Created after the two clicks, so that the counts cover unselectAll alone.
        QSignalSpy reset(&names, &QAbstractItemModel::modelReset);
        QSignalSpy summary(&names, &Names::selectedItemsChanged);
        int const count = names.rowCount();

        emit names.unselectAll();
        QCOMPARE(names.selectedItems(), QString());
        // All rows change together, so there is one reset; the catalogue itself keeps its size.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(summary.count(), 1);
        QCOMPARE(names.rowCount(), count);
        QCOMPARE(names.data(names.index(rowOf(names, "GGA"), 0), 259).toBool(), false);
    }

    // A new language makes the views read the rows again; the choice stays.
    void languageChange()
    {
        Receiver r;
        Names& names = *r.model.messages()->names();
        emit names.select(rowOf(names, "GGA"));
        QSignalSpy reset(&names, &QAbstractItemModel::modelReset);
        emit names.appLanguageChanged();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(names.selectedItems(), QStringLiteral("GGA"));
    }

    // send switches the chosen messages on at the chosen port with the chosen
    // period; the choice stays for the next send.
    void send()
    {
        Receiver r;
        auto* messages = r.model.messages();
        Names& names = *messages->names();
        // The last of the 16 ports, BT2 in the commands below. The period's text is read back from
        // the list, so the test does not depend on its wording.
        messages->port()->setIndex(15);
        messages->period()->setIndex(2);
        QString const period = messages->period()->values().at(2);
        // Clicked in reverse: the commands below still go out in catalogue order, GGA before GSA.
        emit names.select(rowOf(names, "GSA"));
        emit names.select(rowOf(names, "GGA"));

        emit messages->send();
        QByteArray const tail = "," + period.toLatin1() + "\r\n";
        QCOMPARE(r.hub.sent(), (QByteArrayList{ "$SetMsg$SET,PORT,BT2,MSG,GGA" + tail,
                                                "$SetMsg$SET,PORT,BT2,MSG,GSA" + tail }));
        QCOMPARE(names.selectedItems(), QStringLiteral("GGA, GSA"));
        // The settings hold the texts and not the indexes 15 and 2.
        QCOMPARE(r.stored().messages().port().value(), QStringLiteral("BT2"));
        QCOMPARE(r.stored().messages().period().value(), period);
    }

    // With nothing chosen the data layer is still asked, with no names.
    void sendNothing()
    {
        Receiver r;
        // The hub cannot tell a send without names from no send at all, since neither produces a
        // command. The wrapper can.
        RecordingMessages recording(r.data.messages());
        razero::model::params::Messages messages(r.stored().messages(), recording);
        emit messages.send();
        QCOMPARE(recording.calls.size(), 1);
        QVERIFY(recording.calls.first().names.isEmpty());
        // Nothing was picked or stored before, so P1 is the port a fresh model starts with.
        QCOMPARE(recording.calls.first().port, QStringLiteral("P1"));
        QCOMPARE(recording.calls.first().period, messages.period()->text());
        QVERIFY(r.hub.sent().isEmpty());
    }

    // The port and the period survive a new model; the selection does not.
    void choiceKept()
    {
        Receiver r;
        r.model.messages()->port()->setIndex(3);
        r.model.messages()->period()->setIndex(5);
        emit r.model.messages()->names()->select(0);
        // A second model over the same settings object. The selected row was held by the first
        // model, so it does not come along.
        razero::model::params::Messages again(r.stored().messages(), r.data.messages());
        QCOMPARE(again.port()->index(), qsizetype(3));
        QCOMPARE(again.period()->index(), qsizetype(5));
        QCOMPARE(again.names()->selectedItems(), QString());
    }

    // What the views do from QML: numbers as qsizetype indexes, the byte
    // string roles read as texts by required properties.
    void fromQml()
    {
        Receiver r;
        auto* messages = r.model.messages();
        int const gga = rowOf(*messages->names(), "GGA");
        int const gsa = rowOf(*messages->names(), "GSA");
        // Remembered because the script sets the index to 99, far past the 13 periods, and that
        // must leave the period as it was.
        qsizetype const period = messages->period()->index();
        QQmlEngine engine;
        // The names have to be known to the context before the component is created, as its
        // bindings use them at once.
        engine.rootContext()->setContextProperty(QStringLiteral("messagesModel"), messages);
        engine.rootContext()->setContextProperty(QStringLiteral("gga"), gga);
        engine.rootContext()->setContextProperty(QStringLiteral("gsa"), gsa);
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQml
import QtQml.Models
QtObject {
    property var rows: Instantiator {
        model: messagesModel.names
        delegate: QtObject {
            required property int index
            required property string group
            required property string name
            required property string description
            required property bool selected
        }
    }
    property string items: messagesModel.names.selectedItems
    property string portText: messagesModel.port.values[messagesModel.port.index]
    Component.onCompleted: {
        messagesModel.names.select(gsa)
        messagesModel.names.select(gga)
        messagesModel.port.index = 15
        messagesModel.period.index = 99
    }
}
)",
                          QUrl());
        // create runs Component.onCompleted before it returns, so the clicks and index changes are
        // done when the checks start. The object is declared after the engine and is therefore
        // destroyed before it.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));

        // The script clicks GSA first. The binding has followed the change signal and shows the
        // catalogue order.
        QCOMPARE(root->property("items").toString(), QStringLiteral("GGA, GSA"));
        QCOMPARE(root->property("portText").toString(), QStringLiteral("BT2"));
        QCOMPARE(messages->period()->index(), period);
        auto* rows = root->property("rows").value<QObject*>();
        QVERIFY(rows);
        QCOMPARE(rows->property("count").toInt(), messages->names()->rowCount());
        QObject* row = nullptr;
        // Called by name because the C++ class of Instantiator is not part of Qt's public headers.
        QMetaObject::invokeMethod(rows, "objectAt", Q_RETURN_ARG(QObject*, row), Q_ARG(int, gga));
        QVERIFY(row);
        QCOMPARE(row->property("name").toString(), QStringLiteral("GGA"));
        QCOMPARE(row->property("group").toString(),
                 QString::fromUtf8(r.data.messages().data().messages().at(gga).group));
        QVERIFY(!row->property("description").toString().isEmpty());
        QCOMPARE(row->property("selected").toBool(), true);
    }
};

// The script imports only QtQml modules, which run without a GUI application.
QTEST_GUILESS_MAIN(TstParamsMessages)
#include "tst_params_messages.moc"
