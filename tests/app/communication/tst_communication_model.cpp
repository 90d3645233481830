#include "Communication.h"
#include "communication/Model.h"
#include "settings/Collection.h"
#include "support/LastConnection.h"
#include "support/RecordingHub.h"
#include "support/ScriptedPeer.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

struct Fixture
{
    QTemporaryDir dir;
    settings::Collection collection{dir.filePath(QStringLiteral("settings.ini"))};
    support::RecordingHub hub;
    communication::Model model{hub, collection};
};

// The program's connection beside the device-side models, over real settings
// whose last connection is 127.0.0.1 at port, with both device families to
// try, the stored one first. The status line as the window shows it: the
// last error or message.
struct Shell
{
    QTemporaryDir dir;
    settings::Collection collection{dir.filePath(QStringLiteral("settings.ini"))};
    support::RecordingHub hub;
    Communication communication{hub, collection.connection()};
    communication::Model model{hub, collection};
    QString status;
    int closed = 0;

    Shell(quint16 port, int stored)
    {
        support::pointLastConnectionAt(collection.connection(), port);
        collection.connection().receiverProtocol().protocols().setValue({0, 1});
        collection.connection().receiverProtocol().last().setValue(stored);
        QObject::connect(&communication, &Communication::error_ex, [this](QString const& text) { status = text; });
        QObject::connect(&communication, &Communication::message_ex, [this](QString const& text) { status = text; });
        QObject::connect(&communication, &Communication::disconnected, [this] { ++closed; });
    }
};

// How a start fails.
enum class Failure { Refused, Silent, Slow };

QString modemText()
{
    return QCoreApplication::translate("razero_modem::data::Params", "Can not read the modem configuration");
}

} // namespace

Q_DECLARE_METATYPE(Failure)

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

    // A start that finds no device ends on its own reason on the status
    // line, whatever device kind was stored: the modem's configuration read
    // made with the program (the views read the modem model at once) went to
    // no modem, and its failure, after the search's verdict, tells nothing.
    // In both languages.
    void failedStartKeepsItsReason_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("russian");
        struct Kind
        {
            char const* name;
            Failure failure;
        };
        for (bool const russian : {false, true})
            for (int const stored : {1, 0})
                for (Kind const kind : {Kind{"port refused", Failure::Refused}, Kind{"silent device", Failure::Silent},
                                        Kind{"1500 ms device", Failure::Slow}})
                    QTest::addRow("%s, %s stored, %s", kind.name, stored ? "modem" : "receiver",
                                  russian ? "Russian" : "English")
                        << kind.failure << stored << russian;
    }

    void failedStartKeepsItsReason()
    {
        QFETCH(Failure, failure);
        QFETCH(int, stored);
        QFETCH(bool, russian);
        QTranslator translator;
        if (russian) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/main_ru")));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        auto const removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        support::ScriptedPeer peer;
        quint16 port = peer.port();
        if (failure == Failure::Refused) {
            QTcpServer gone;
            QVERIFY(gone.listen(QHostAddress::LocalHost));
            port = gone.serverPort();
            gone.close();
        }
        // A modem that confirms command mode 1500 ms after it was asked.
        QTimer slow;
        if (failure == Failure::Slow) {
            QObject::connect(&slow, &QTimer::timeout, &peer, [&] {
                if (!peer.received().contains("+++"))
                    return;
                slow.stop();
                QTimer::singleShot(1500, &peer, [&] { peer.write("Set cmd mode\r\n"); });
            });
            slow.start(5);
        }
        Shell f(port, stored);
        f.model.razeroModemModel();
        f.communication.openLastPort();
        QTRY_VERIFY_WITH_TIMEOUT(f.closed >= 1, 20000);
        QString const verdict = f.status;
        if (failure == Failure::Refused)
            QVERIFY(!verdict.isEmpty());
        else
            QCOMPARE(verdict, QCoreApplication::translate("QObject", "A suitable receiver was not found"));
        QVERIFY(russian == (modemText() != QStringLiteral("Can not read the modem configuration")));
        // The read made at the start ends without a configuration (as its
        // time runs out), with nothing connected.
        f.hub.respondRaw(QByteArray(70 * 1024, 'x'));
        QCOMPARE(f.status, verdict);
        QVERIFY2(!f.hub.errors().contains(modemText()), qPrintable(f.hub.errors().join(" | ")));
    }

    // The modem model made once a modem is connected (the window reads it on
    // the connection): its first read went to that modem, and its failure
    // is told; a receiver connected then has nothing to tell.
    void readMadeWhileConnected_data()
    {
        QTest::addColumn<int>("confirmed");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("modem") << 1 << QStringList{ modemText() };
        QTest::newRow("receiver") << 0 << QStringList{};
    }

    void readMadeWhileConnected()
    {
        QFETCH(int, confirmed);
        QFETCH(QStringList, errors);
        Fixture f;
        f.collection.connection().receiverProtocol().last().setValue(confirmed);
        f.hub.connectDevice();
        f.model.razeroModemModel();
        f.hub.respondRaw(QByteArray(70 * 1024, 'x'));
        QCOMPARE(f.hub.errors(), errors);
    }
};

QTEST_GUILESS_MAIN(TestCommunicationModel)
#include "tst_communication_model.moc"
