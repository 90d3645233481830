#include "razero/Data.h"
#include "razero/Model.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
        QTest::newRow("ports") << QByteArray("ports");
        QTest::newRow("satellites") << QByteArray("satellites");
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
};

QTEST_GUILESS_MAIN(TstRazeroModel)
#include "tst_razero_model.moc"
