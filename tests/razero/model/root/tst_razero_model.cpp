#include "razero/Data.h"
#include "razero/Model.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The prefix the receiver puts on its answer to a command: a message asked
// for once comes back under its talker and name, anything else under the
// command's id.
QByteArray answerPrefix(QByteArray const& command)
{
    if (command.startsWith("$GET,MSG,")) {
        QByteArray const name = command.mid(9).trimmed();
        return name == "SA6" ? name : "GP" + name;
    }
    return command.mid(1, command.indexOf('$', 1) - 1);
}

} // namespace

// The root as the communication model builds it: the data layer over the hub
// and the connection settings, the models over it and the settings.
class TstRazeroModel : public QObject
{
    Q_OBJECT

private slots:
    void properties_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("info") << QByteArray("info");
        QTest::newRow("meas") << QByteArray("meas");
        QTest::newRow("files") << QByteArray("files");
        QTest::newRow("params") << QByteArray("params");
        QTest::newRow("ports") << QByteArray("ports");
        QTest::newRow("satellites") << QByteArray("satellites");
        QTest::newRow("tools") << QByteArray("tools");
        QTest::newRow("scripts") << QByteArray("scripts");
    }

    // Every area model is the same object for the whole life of the root.
    void properties()
    {
        QFETCH(QByteArray, name);
        QTemporaryDir dir;
        settings::Collection settings(dir.filePath(QStringLiteral("ViziziZIDU.ini")));
        support::RecordingHub hub;
        razero::Model model(std::make_unique<razero::Data>(hub, settings.connection()), settings);

        QObject* const first = model.property(name.constData()).value<QObject*>();
        QVERIFY(first != nullptr);
        QCOMPARE(model.property(name.constData()).value<QObject*>(), first);
    }

    void areasReachTheReceiver_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArrayList>("sent");
        QTest::newRow("info") << QByteArray("info")
                              << QByteArrayList{"$Port$GET,PORT\r\n", "$IdAll$GET,ID,ALL\r\n",
                                                "$VEREXT$GET,VER,EXT\r\n", "$OPTS$GET,OPTIONS\r\n"};
        QTest::newRow("meas") << QByteArray("meas")
                              << QByteArrayList{"$GET,MSG,GGA\r\n", "$GET,MSG,GST\r\n", "$GET,MSG,VTG\r\n",
                                                "$GET,MSG,THS\r\n", "$GET,MSG,MMB\r\n", "$GET,MSG,MTA\r\n",
                                                "$GET,MSG,MHU\r\n", "$GET,MSG,ZDA\r\n", "$WEATHR$GET,WEATHER\r\n",
                                                "$MAGNET$GET,MAGNETIC\r\n"};
        QTest::newRow("ports") << QByteArray("ports") << QByteArrayList{"$PORTS$GET,MSG,LIST\r\n"};
        QTest::newRow("satellites") << QByteArray("satellites")
                                    << QByteArrayList{"$ElMask$GET,EMP\r\n", "$GET,MSG,SA6\r\n"};
    }

    // An area's `update` goes through the data root onto the hub; `idle` and
    // the end of the root stop what it started.
    void areasReachTheReceiver()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArrayList, sent);
        QTemporaryDir dir;
        settings::Collection settings(dir.filePath(QStringLiteral("ViziziZIDU.ini")));
        support::RecordingHub hub;
        {
            razero::Model model(std::make_unique<razero::Data>(hub, settings.connection()), settings);
            QObject* const area = model.property(name.constData()).value<QObject*>();
            QVERIFY(QMetaObject::invokeMethod(area, "update"));
            // Periodic reads go out a few at a time, the next as one is
            // answered: every request is answered as it goes.
            for (qsizetype i = 0; i < hub.sent().size() && i < 50; ++i)
                hub.respond("x", answerPrefix(hub.sent().at(i)));
            QCOMPARE(hub.sent(), sent);
            QVERIFY(QMetaObject::invokeMethod(area, "idle"));
        }
        hub.clear();
        QTest::qWait(1200);
        QVERIFY(hub.sent().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstRazeroModel)
#include "tst_razero_model.moc"
