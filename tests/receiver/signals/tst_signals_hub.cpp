#include "receiver/Signals.h"
#include "receiver/StatusText.h"
#include "support/RecordingHub.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <type_traits>

namespace {

// A language whose every text of the context "QObject" reads in capitals.
class Capitals : public QTranslator
{
public:
    QString translate(char const* context, char const* source, char const*, int) const override
    {
        return QByteArray(context) == "QObject" ? QString::fromUtf8(source).toUpper() : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestSignalsHub : public QObject
{
    Q_OBJECT

private slots:
    void recordingHubIsTheRealHub()
    {
        static_assert(std::is_same_v<decltype(std::declval<support::RecordingHub&>().hub()), receiver::Signals&>);
        support::RecordingHub recording;
        receiver::Signals& hub = recording;
        QCOMPARE(&hub, &recording.hub());

        // Whatever any object emits on the hub is recorded, in order.
        emit hub.send("$VER$GET,VER\r\n");
        emit hub.message("Searching Razero receiver...");
        emit hub.error("failure");
        emit hub.send("$ElMask$SET,EMP,10\r\n");
        QCOMPARE(recording.sent(), QByteArrayList({"$VER$GET,VER\r\n", "$ElMask$SET,EMP,10\r\n"}));
        QCOMPARE(recording.messages(), QStringList{"Searching Razero receiver..."});
        QCOMPARE(recording.errors(), QStringList{"failure"});

        // What it injects reaches every listener of the real signals.
        QSignalSpy answers(&hub, &receiver::Signals::responsed);
        QSignalSpy raw(&hub, &receiver::Signals::responsedRawData);
        QSignalSpy connected(&hub, &receiver::Signals::connected);
        QSignalSpy disconnected(&hub, &receiver::Signals::disconnected);
        recording.respond("1.2.3", "VER");
        recording.respondRaw("$GPGGA");
        recording.connectDevice();
        recording.disconnectDevice();
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.first().at(0).toByteArray(), QByteArray("1.2.3"));
        QCOMPARE(answers.first().at(1).toByteArray(), QByteArray("VER"));
        QCOMPARE(raw.count(), 1);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(disconnected.count(), 1);
        recording.clear();
        QVERIFY(recording.sent().isEmpty() && recording.messages().isEmpty() && recording.errors().isEmpty());
    }

    void listenersRunInConnectionOrder()
    {
        receiver::Signals hub;
        QStringList calls;
        QObject first;
        QObject second;
        connect(&hub, &receiver::Signals::disconnected, &first, [&] { calls << "first"; });
        connect(&hub, &receiver::Signals::disconnected, &second, [&] { calls << "second"; });
        emit hub.disconnected();
        QCOMPARE(calls, QStringList({"first", "second"}));
    }

    void answersFromAnotherThreadArriveQueuedOnTheListenersThread()
    {
        receiver::Signals hub;
        QObject listener;
        QList<QByteArray> prefixes;
        bool onGuiThread = true;
        connect(&hub, &receiver::Signals::responsed, &listener, [&](QByteArray, QByteArray prefix) {
            onGuiThread = onGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
            prefixes.append(prefix);
        });
        std::unique_ptr<QThread> worker(QThread::create([&hub] {
            for (int i = 0; i < 5; ++i)
                emit hub.responsed("body", QByteArray::number(i));
        }));
        worker->start();
        QVERIFY(worker->wait(5000));
        QVERIFY(prefixes.isEmpty());
        QTRY_COMPARE(prefixes, QList<QByteArray>({"0", "1", "2", "3", "4"}));
        QVERIFY(onGuiThread);
    }
    // A status text the program builds is built again in the language
    // shown now, with its arguments; a text it did not build stays; the
    // last sixteen built are kept.
    void statusTextsBuiltAgainInTheNewLanguage()
    {
        QString const found = receiver::StatusText::made([] { return QObject::tr("Razero receiver found"); });
        QString const script = receiver::StatusText::made([] { return QObject::tr("Cannot read the script %1").arg("a.ols"); });
        QCOMPARE(found, QStringLiteral("Razero receiver found"));
        QCOMPARE(receiver::StatusText::again(found), found);

        Capitals capitals;
        QVERIFY(QCoreApplication::installTranslator(&capitals));
        QCOMPARE(receiver::StatusText::again(found), QStringLiteral("RAZERO RECEIVER FOUND"));
        QCOMPARE(receiver::StatusText::again(script), QStringLiteral("CANNOT READ THE SCRIPT a.ols"));
        QCOMPARE(receiver::StatusText::again("Connection refused"), QStringLiteral("Connection refused"));
        QCOMPARE(receiver::StatusText::again(QString()), QString());
        QCoreApplication::removeTranslator(&capitals);
        // Back from the text it became.
        QCOMPARE(receiver::StatusText::again("RAZERO RECEIVER FOUND"), found);

        for (int i = 0; i < 16; ++i)
            receiver::StatusText::made([i] { return QString::number(i); });
        QCOMPARE(receiver::StatusText::again(found), found);
        QVERIFY(QCoreApplication::installTranslator(&capitals));
        QCOMPARE(receiver::StatusText::again(found), found);
        QCOMPARE(receiver::StatusText::again("15"), QStringLiteral("15"));
        QCoreApplication::removeTranslator(&capitals);
    }

    // A text put on the status line as translated elsewhere (a view's
    // qsTr, with or without arguments, in either language) is built again
    // from its source after a switch, also when the language's translator
    // came after the sources were first noted; a text that no source gives
    // stays as it came.
    void postedTextsTranslatedAgainFromTheirSource()
    {
        receiver::StatusText::noteSources();
        Capitals capitals;
        QString const plain = QCoreApplication::translate("QObject", "Antenna parameters were not set");
        receiver::StatusText::posted(plain);
        QVERIFY(QCoreApplication::installTranslator(&capitals));
        QCOMPARE(receiver::StatusText::again(plain), QStringLiteral("ANTENNA PARAMETERS WERE NOT SET"));
        // Posted in the second language, with arguments.
        QString const port
            = QCoreApplication::translate("QObject", "Port value must be no greater than %1").arg(65535);
        QCOMPARE(port, QStringLiteral("PORT VALUE MUST BE NO GREATER THAN 65535"));
        QString const range = QCoreApplication::translate("QObject", "Altitude in [%1..%2]").arg("-100", "9000");
        receiver::StatusText::posted(port);
        receiver::StatusText::posted(range);
        receiver::StatusText::posted(QStringLiteral("CONNECTION REFUSED"));
        QCoreApplication::removeTranslator(&capitals);
        QCOMPARE(receiver::StatusText::again(port), QStringLiteral("Port value must be no greater than 65535"));
        QCOMPARE(receiver::StatusText::again(range), QStringLiteral("Altitude in [-100..9000]"));
        QCOMPARE(receiver::StatusText::again("ANTENNA PARAMETERS WERE NOT SET"), plain);
        QCOMPARE(receiver::StatusText::again("CONNECTION REFUSED"), QStringLiteral("CONNECTION REFUSED"));
        // A source of hardly a word of its own around its argument gives
        // no text from elsewhere.
        QCOMPARE(QCoreApplication::translate("QObject", "%1 s").arg(5), QStringLiteral("5 s"));
        receiver::StatusText::posted(QStringLiteral("Timed out after 5 s"));
        QVERIFY(QCoreApplication::installTranslator(&capitals));
        QCOMPARE(receiver::StatusText::again("Timed out after 5 s"), QStringLiteral("Timed out after 5 s"));
        QCoreApplication::removeTranslator(&capitals);
    }
};

QTEST_GUILESS_MAIN(TestSignalsHub)
#include "tst_signals_hub.moc"
