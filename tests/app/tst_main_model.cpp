#include "Model.h"
#include "communication/TerminalSwitch.h"
#include "razero/data/control/Helper.h"
#include "razero/data/satellites/ElMask.h"
#include "razero/data/satellites/command/ElMask.h"
#include "razero/protocol/command/Format.h"
#include "receiver/StatusText.h"
#include "receiver/data/control/Edit.h"
#include "settings/Collection.h"
#include "support/LastConnection.h"
#include "support/RecordingHub.h"
#include "support/ScriptedPeer.h"
#include "support/SerialLine.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// The main model over real settings whose last connection is a scripted
// Razero receiver on 127.0.0.1.
struct Fixture
{
    QTemporaryDir dir;
    settings::Collection collection{dir.filePath(QStringLiteral("settings.ini"))};
    support::RecordingHub hub;
    support::ScriptedPeer peer;
    Model model{hub, collection.connection()};
    QSignalSpy messages{&model, &Model::message};
    QSignalSpy opened{&model, &Model::openLastPort};

    Fixture()
    {
        support::pointLastConnectionAt(collection.connection(), peer.port());
        collection.connection().receiverProtocol().protocols().setValue({0});
        peer.actAsRazeroReceiver();
    }

    QStringList texts() const
    {
        QStringList all;
        for (QVariantList const& args : messages)
            all << args.first().toString();
        return all;
    }

    QStringList countdown() const { return texts().filter(QStringLiteral("Reconnect in")); }
};

} // namespace

class TestMainModel : public QObject
{
    Q_OBJECT

private slots:
    // The countdown shows one text a second except the last, then opens the
    // last connection.
    void countdown_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("3 s") << 3 << QStringList{"Reconnect in 2s ...", "Reconnect in 1s ..."};
        QTest::newRow("1 s") << 1 << QStringList{};
        QTest::newRow("0 s") << 0 << QStringList{};
    }

    void countdown()
    {
        QFETCH(int, seconds);
        QFETCH(QStringList, texts);
        Fixture f;
        QElapsedTimer clock;
        clock.start();
        emit f.model.reconnectEx(uint16_t(seconds));
        QVERIFY(QTest::qWaitFor([&] { return !f.opened.isEmpty(); }, 5000));
        qint64 const elapsed = clock.elapsed();
        qint64 const expected = 1000 * qMax(seconds, 1);
        // Coarse timers may tick up to 5 % early.
        QVERIFY2(elapsed >= expected * 9 / 10 && elapsed < expected + 1200, qPrintable(QString::number(elapsed)));
        QCOMPARE(f.countdown(), texts);
        QVERIFY(f.peer.waitConnections(1));
        QVERIFY(QTest::qWaitFor([&] { return f.model.isConnected(); }, 3000));
        // Once only.
        QTest::qWait(1100);
        QCOMPARE(f.opened.size(), 1);
        QCOMPARE(f.countdown(), texts);
    }

    // Opening a port through the model ends the countdown before the port
    // starts; closing one does not.
    void openingAborts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("aborts");
        QTest::newRow("new port") << QStringLiteral("new") << true;
        QTest::newRow("last port") << QStringLiteral("last") << true;
        QTest::newRow("recent port") << QStringLiteral("recent") << true;
        QTest::newRow("close") << QStringLiteral("close") << false;
    }

    void openingAborts()
    {
        QFETCH(QString, action);
        QFETCH(bool, aborts);
        Fixture f;
        emit f.model.reconnectEx(3);
        QVERIFY(QTest::qWaitFor([&] { return f.countdown().size() == 1; }, 2000));
        if (action == QLatin1String("new"))
            emit f.model.openNewPort();
        else if (action == QLatin1String("last"))
            emit f.model.openLastPort();
        else if (action == QLatin1String("recent"))
            emit f.model.openRecentPort(0);
        else
            emit f.model.closeCurrentPort();
        if (aborts) {
            int const openedByView = action == QLatin1String("last") ? 1 : 0;
            QTest::qWait(2500);
            QCOMPARE(f.countdown().size(), 1);
            QCOMPARE(f.opened.size(), openedByView);
        } else {
            QVERIFY(QTest::qWaitFor([&] { return !f.opened.isEmpty(); }, 4000));
            QCOMPARE(f.countdown().size(), 2);
        }
    }

    // reconnect() counts with the steps of the latest reconnectEx, from the
    // start again after an abort.
    void reconnectKeepsSteps()
    {
        Fixture f;
        emit f.model.reconnectEx(20);
        QVERIFY(QTest::qWaitFor([&] { return f.countdown().size() == 1; }, 2000));
        QCOMPARE(f.countdown().last(), QStringLiteral("Reconnect in 19s ..."));
        emit f.model.openLastPort();
        emit f.model.reconnect();
        QVERIFY(QTest::qWaitFor([&] { return f.countdown().size() == 2; }, 2000));
        QCOMPARE(f.countdown().last(), QStringLiteral("Reconnect in 19s ..."));
        emit f.model.openLastPort();
    }

    // A second reconnectEx while counting restarts the second and goes on
    // from the step reached, against the new number of steps.
    void secondReconnectExContinues()
    {
        Fixture f;
        emit f.model.reconnectEx(10);
        QVERIFY(QTest::qWaitFor([&] { return f.countdown().size() == 2; }, 3000));
        QCOMPARE(f.countdown().last(), QStringLiteral("Reconnect in 8s ..."));
        emit f.model.reconnectEx(4);
        QVERIFY(QTest::qWaitFor([&] { return f.countdown().size() == 3; }, 2000));
        QCOMPARE(f.countdown().last(), QStringLiteral("Reconnect in 1s ..."));
        QVERIFY(QTest::qWaitFor([&] { return !f.opened.isEmpty(); }, 2000));
    }

    // Received blocks as text: UTF-8 decoded once with the tail of the block
    // before, so a character split between blocks arrives whole with the
    // second; an invalid byte becomes U+FFFD and every byte after it is
    // shown; a block holding only the start of a character emits nothing.
    void rawAsText_data()
    {
        QTest::addColumn<QByteArrayList>("blocks");
        QTest::addColumn<QByteArrayList>("shown");
        QByteArray const replacement("\xEF\xBF\xBD");
        QTest::newRow("ASCII") << QByteArrayList{"$GPGGA,1\r\n"} << QByteArrayList{"$GPGGA,1\r\n"};
        QTest::newRow("two-byte é") << QByteArrayList{"\xC3\xA9"} << QByteArrayList{"\xC3\xA9"};
        QTest::newRow("é split") << QByteArrayList{"a\xC3", "\xA9" "b"} << QByteArrayList{"a", "\xC3\xA9" "b"};
        QTest::newRow("€ in three blocks") << QByteArrayList{"\xE2", "\x82", "\xAC"} << QByteArrayList{"\xE2\x82\xAC"};
        QTest::newRow("lone E9") << QByteArrayList{"\xE9" "x"} << QByteArrayList{replacement + "x"};
        QTest::newRow("Cyrillic") << QByteArrayList{"\xD0\x9F\xD1", "\x80\xD0\xB8"}
                                  << QByteArrayList{"\xD0\x9F", "\xD1\x80\xD0\xB8"};
        QTest::newRow("empty") << QByteArrayList{QByteArray()} << QByteArrayList{};
        // A block that ends inside a malformed sequence loses nothing of the next.
        QTest::newRow("E9 ends a block") << QByteArrayList{"a\xE9", "abc"} << QByteArrayList{"a", replacement + "abc"};
        QTest::newRow("E9 alone, then a split é")
            << QByteArrayList{"\xE9", "\xC3", "\xA9" "z"} << QByteArrayList{replacement, "\xC3\xA9" "z"};
        QTest::newRow("E9 and a continuation end a block")
            << QByteArrayList{"\xE9\x80", "\xC3\xA9"} << QByteArrayList{replacement + replacement + "\xC3\xA9"};
        QTest::newRow("four-byte character split, then a stray lead")
            << QByteArrayList{"\xF0\x9F", "\x98\x80\xF5", "x"}
            << QByteArrayList{"\xF0\x9F\x98\x80" + replacement, "x"};
    }

    void rawAsText()
    {
        QFETCH(QByteArrayList, blocks);
        QFETCH(QByteArrayList, shown);
        Fixture f;
        QSignalSpy raw(&f.model, &Model::responsedRawData);
        for (QByteArray const& block : std::as_const(blocks))
            emit f.hub.hub().responsedRawData(block);
        QByteArrayList texts;
        for (QVariantList const& args : std::as_const(raw))
            texts << args.first().toByteArray();
        QCOMPARE(texts, shown);
    }

    // A character left incomplete when the port closed does not reach into
    // the next connection.
    void rawStateEndsWithPort()
    {
        Fixture f;
        QSignalSpy raw(&f.model, &Model::responsedRawData);
        emit f.hub.hub().responsedRawData("\xC3");
        emit f.hub.hub().disconnected();
        emit f.hub.hub().responsedRawData("\xA9");
        QCOMPARE(raw.size(), 1);
        QCOMPARE(raw.first().first().toByteArray(), QByteArray("\xEF\xBF\xBD"));
    }

    // The connection state is already right inside the handlers of its
    // signals; the download flag follows the hub and not the port.
    void stateInsideHandlers()
    {
        Fixture f;
        QList<bool> seen;
        connect(&f.model, &Model::connected, this, [&] { seen << f.model.isConnected(); });
        connect(&f.model, &Model::disconnected, this, [&] { seen << f.model.isConnected(); });
        QVERIFY(!f.model.isConnected());
        QVERIFY(!f.model.isDownloadMode());
        emit f.hub.hub().connected();
        emit f.hub.hub().downloadMode(true);
        emit f.hub.hub().disconnected();
        QCOMPARE(seen, (QList<bool>{true, false}));
        QVERIFY(f.model.isDownloadMode());
    }

    // Answers, errors and messages reach the views unchanged; the prefix as
    // text.
    void passesOn()
    {
        Fixture f;
        QSignalSpy responsed(&f.model, &Model::responsed);
        QSignalSpy errors(&f.model, &Model::error);
        emit f.hub.hub().responsed("1,2", "G\xC3\xA9");
        emit f.hub.hub().error("broken");
        emit f.hub.hub().message("fine");
        QCOMPARE(responsed.first(), (QVariantList{QByteArray("1,2"), QString::fromUtf8("G\xC3\xA9")}));
        QCOMPARE(errors.first().first().toString(), QStringLiteral("broken"));
        QCOMPARE(f.texts(), QStringList{"fine"});
    }

    // The shell's own texts in Russian: the countdown in the context of
    // its class, the failed search in the context QObject.
    void russianTexts()
    {
        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/i18n/main_ru")));
        QVERIFY(QCoreApplication::installTranslator(&russian));
        Fixture f;
        QSignalSpy errors(&f.model, &Model::error);
        emit f.model.reconnectEx(3);
        QVERIFY(QTest::qWaitFor([&] { return !f.messages.isEmpty(); }, 2000));
        QCOMPARE(f.texts().first(), QString::fromUtf8("Повторное соединение через 2 с ..."));
        f.collection.connection().receiverProtocol().protocols().setValue({});
        emit f.model.openLastPort();
        QVERIFY(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 3000));
        QCOMPARE(errors.first().first().toString(), QString::fromUtf8("Подходящий приемник не обнаружен"));
        QCoreApplication::removeTranslator(&russian);
    }

    // A write's verdict that comes after its time-out, through the real
    // elevation mask over the real template: a refusal puts its own text on
    // the status line in place of the time-out's, an acceptance clears the
    // time-out's text, also once a language switch has told it anew, unless
    // another text took its place; the mask is read again either way.
    void lateVerdictSaysItself_data()
    {
        QTest::addColumn<QByteArray>("verdict");
        QTest::addColumn<bool>("another");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<QString>("line");
        QString const noResponse = QStringLiteral("There is no response from the receiver");
        QTest::newRow("refused") << QByteArray("ANS,CMD,FAILED") << false << false
                                 << "The receiver refused the elevation mask";
        QTest::newRow("accepted") << QByteArray("ANS,CMD,OK") << false << false << "";
        QTest::newRow("accepted, another text since") << QByteArray("ANS,CMD,OK") << true << false
                                                      << "Receiver parameters were not read";
        QTest::newRow("accepted after a switch") << QByteArray("ANS,CMD,OK") << false << true << "";
        QTest::newRow("refused after a switch") << QByteArray("ANS,CMD,FAILED") << false << true
                                                << QString::fromUtf8("Приёмник не принял угол возвышения");
    }

    void lateVerdictSaysItself()
    {
        QFETCH(QByteArray, verdict);
        QFETCH(bool, another);
        QFETCH(bool, switched);
        QFETCH(QString, line);
        receiver::StatusText::noteSources();
        Fixture f;
        // The status line as the window keeps it.
        QString shown;
        QObject::connect(&f.model, &Model::error, &f.model, [&shown](QString const& text) { shown = text; });
        QObject::connect(&f.model, &Model::message, &f.model, [&shown](QString const& text) { shown = text; });
        using Edit = receiver::data::control::Edit<razero::protocol::command::Format,
                                                   razero::data::satellites::command::ElMask>;
        razero::data::satellites::ElMask mask(f.hub, std::make_unique<Edit>(f.hub, razero::data::control::Helper::fnSendRsp()));
        mask.request();
        f.hub.respond("10", "ElMask");
        f.hub.clear();
        mask.set(QStringLiteral("30"));
        QVERIFY(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 6000));
        QCOMPARE(shown, QStringLiteral("There is no response from the receiver"));
        if (another)
            emit f.model.error(QStringLiteral("Receiver parameters were not read"));
        QTranslator russian;
        if (switched) {
            QVERIFY(russian.load(QStringLiteral(":/i18n/main_ru")));
            QVERIFY(QCoreApplication::installTranslator(&russian));
            shown = f.model.retranslated(shown);
            QCOMPARE(shown, QString::fromUtf8("Приёмник не отвечает"));
        }
        f.hub.respond(verdict, "ElMask");
        QCOMPARE(shown, line);
        QVERIFY(QTest::qWaitFor([&] { return f.hub.sent().contains("$ElMask$GET,EMP\r\n"); }, 3000));
        QCoreApplication::removeTranslator(&russian);
    }

    // The views emit the model's signals from QML with plain numbers.
    void signalsFromQml()
    {
        Fixture f;
        QSignalSpy recent(&f.model, &Model::openRecentPort);
        QSignalSpy reconnectEx(&f.model, &Model::reconnectEx);
        QSignalSpy sent(&f.model, &Model::send);
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("mainModel"), &f.model);
        QQmlExpression expression(engine.rootContext(), nullptr,
                                  QStringLiteral("mainModel.reconnectEx(140); mainModel.openRecentPort(3); "
                                                 "mainModel.send(\"abc\"); mainModel.isConnected()"));
        QVariant const result = expression.evaluate();
        QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
        QCOMPARE(result.toBool(), false);
        QCOMPARE(reconnectEx.first().first().value<uint16_t>(), uint16_t(140));
        QCOMPARE(recent.first().first().value<qsizetype>(), qsizetype(3));
        QCOMPARE(sent.first().first().toByteArray(), QByteArray("abc"));
    }

    // A restart command that the device holds back with XOFF (3 s) past the
    // close: the status line says that it did not reach the device, and no
    // countdown follows, whichever reboot view closed the connection; the
    // line opens again at once.
    void heldRestartIsNoRestart()
    {
        QTemporaryDir dir;
        settings::Collection collection{dir.filePath(QStringLiteral("settings.ini"))};
        collection.common().terminalMode().setValue(true);
        support::SerialLine line;
        QVERIFY(line.startPair());
        QString const path = QFileInfo(line.portPath()).canonicalFilePath();
        auto& connection = collection.connection();
        connection.source().lastConnection().setValue(settings::connection::ISource::SerialPort);
        auto& serial = connection.port().serialPort().lastConnection();
        serial.portName().setValue(path);
        serial.flowControl().text().setValue(QStringLiteral("Software"));
        support::RecordingHub hub;
        communication::TerminalSwitch terminal{collection.common().terminalMode()};
        Model model{hub, connection, terminal};
        QSignalSpy connected(&model, &Model::connected);
        QSignalSpy errors(&model, &Model::error);
        QSignalSpy messages(&model, &Model::message);
        QSignalSpy raw(&hub.hub(), &receiver::Signals::responsedRawData);
        QSignalSpy reopened(&model, &Model::openLastPort);
        // The status line: the last text shown.
        QString status;
        QObject::connect(&model, &Model::error, [&](QString const& text) { status = text; });
        QObject::connect(&model, &Model::message, [&](QString const& text) { status = text; });
        emit model.openLastPort();
        QTRY_COMPARE(connected.size(), 1);
        QSerialPort device(QFileInfo(line.farPath()).canonicalFilePath());
        QVERIFY(device.open(QIODevice::ReadWrite));
        QElapsedTimer held;
        held.start();
        // A byte, then XOFF: once the byte is read, the line holds.
        device.write("M\x13");
        QTRY_VERIFY(!raw.isEmpty());

        emit model.send("+++ost,mdm,par:cfg,restart\r\n");
        QVERIFY(!device.waitForReadyRead(200));
        emit model.closeCurrentPort();
        emit model.reconnectEx(20);
        QString const notSent =
            QStringLiteral("Serial port %1 was closed before the last command had left: the device did not get it")
                .arg(QSerialPort(path).portName());
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), notSent);
        QVERIFY(QTest::qWaitFor([&] { return held.elapsed() >= 3000; }, 5000));
        device.write("\x11");
        QVERIFY(device.waitForBytesWritten(1000));
        QVERIFY(!device.waitForReadyRead(300));
        QCOMPARE(device.readAll(), QByteArray());
        QStringList texts;
        for (QVariantList const& args : messages)
            texts << args.first().toString();
        QCOMPARE(texts.filter(QStringLiteral("Reconnect in")), QStringList{});
        QCOMPARE(reopened.size(), 1);
        QCOMPARE(status, notSent);

        // A clean close counts down again.
        emit model.openLastPort();
        QTRY_COMPARE(connected.size(), 2);
        QCOMPARE(errors.size(), 1);
        emit model.send("+++ost,mdm,par:cfg,restart\r\n");
        emit model.closeCurrentPort();
        emit model.reconnectEx(2);
        QVERIFY(QTest::qWaitFor([&] { return reopened.size() == 3; }, 5000));
        QCOMPARE(device.readAll(), QByteArray("+++ost,mdm,par:cfg,restart\r\n"));
        emit model.closeCurrentPort();
    }

    // Terminal text goes to the open port as it is.
    void sendGoesToPort()
    {
        Fixture f;
        emit f.model.openLastPort();
        QVERIFY(QTest::qWaitFor([&] { return f.model.isConnected(); }, 3000));
        emit f.model.send("$GET,ID,ALL\r\n");
        QVERIFY(f.peer.waitReceived("$GET,ID,ALL\r\n"));
        emit f.model.closeCurrentPort();
        QVERIFY(!f.model.isConnected());
        QVERIFY(f.peer.waitClosed());
    }
};

QTEST_GUILESS_MAIN(TestMainModel)
#include "tst_main_model.moc"
