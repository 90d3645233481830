#include "communication/Model.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"

#include <QMetaProperty>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Fixture
{
    QTemporaryDir dir;
    settings::Collection collection{dir.filePath(QStringLiteral("settings.ini"))};
    support::RecordingHub hub;
    communication::Model model{hub, collection};
};

} // namespace

class TestCommunicationModel : public QObject
{
    Q_OBJECT

private slots:
    // Every model is built on its first read and the same object is given
    // out afterwards; all are read-only constants for the views.
    void builtOnceOnFirstRead()
    {
        Fixture f;
        QVERIFY(f.hub.sent().isEmpty());
        QVERIFY(f.model.razeroModel() != nullptr);
        QCOMPARE(f.model.razeroModel(), f.model.razeroModel());
        QCOMPARE(f.model.razeroModemModel(), f.model.razeroModemModel());
        QCOMPARE(f.model.connectionModel(), f.model.connectionModel());
        QCOMPARE(f.model.loggingModel(), f.model.loggingModel());

        QMetaObject const& meta = communication::Model::staticMetaObject;
        QStringList names;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            QMetaProperty const property = meta.property(i);
            QVERIFY(property.isConstant());
            QVERIFY(!property.isWritable());
            names << QString::fromLatin1(property.name());
        }
        QCOMPARE(names, (QStringList{"connectionModel", "razeroModel", "razeroModemModel", "loggingModel",
                                     "terminalModeModel"}));
    }

    // The terminal mode is never in force.
    void terminalModeInactive()
    {
        Fixture f;
        QCOMPARE(f.model.property("terminalModeModel").value<QObject*>()->property("active").toBool(), false);
    }

    // A receiver and a modem model live side by side on the hub: a confirmed
    // modem makes the modem read its configuration, a confirmed receiver
    // does not.
    void bothFamiliesOnTheHub_data()
    {
        QTest::addColumn<int>("confirmed");
        QTest::addColumn<bool>("modemAsks");
        QTest::newRow("modem") << 1 << true;
        QTest::newRow("receiver") << 0 << false;
    }

    void bothFamiliesOnTheHub()
    {
        QFETCH(int, confirmed);
        QFETCH(bool, modemAsks);
        Fixture f;
        f.model.razeroModemModel();
        f.model.razeroModel();
        // Whatever the models asked when they were built.
        QTest::qWait(50);
        f.hub.clear();
        f.collection.connection().receiverProtocol().last().setValue(confirmed);
        f.hub.connectDevice();
        QCOMPARE(f.hub.waitSent(1, modemAsks ? 3000 : 300), modemAsks);
        if (modemAsks)
            QVERIFY(f.hub.sent().first().contains("cfg,list"));
    }
};

QTEST_GUILESS_MAIN(TestCommunicationModel)
#include "tst_communication_model.moc"
