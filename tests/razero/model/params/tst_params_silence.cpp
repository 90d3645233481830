#include "Receiver.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using test::Receiver;

class TstParamsSilence : public QObject
{
    Q_OBJECT

private slots:
    // A receiver that never answers: every write and one-shot request of the
    // sections ends in its time-out signal, waited for once for all of them.
    void silence()
    {
        Receiver r;
        auto& m = r.model;
        emit m.antenna()->update();
        r.wire.answer("ANTPAR", "ANT,PAR", "1.5,ABC,3,42");
        r.hub.clear();

        struct Expect
        {
            char const* what;
            std::unique_ptr<QSignalSpy> spy;
        };
        std::vector<Expect> expects;
        auto expect = [&expects](char const* what, QObject* object, char const* signal) {
            expects.push_back({ what, std::make_unique<QSignalSpy>(object, signal) });
        };
        expect("rover", m.rover(), SIGNAL(errorTimeout()));
        expect("antenna", m.antenna(), SIGNAL(errorTimeout()));
        expect("reference position", m.refStation()->position(), SIGNAL(interruptedByTimeout()));
        expect("position from a fix", m.refStation()->position()->coord(), SIGNAL(interruptedByTimeout()));
        expect("corrections", m.refStation()->corrections(), SIGNAL(timeout()));
        expect("bluetooth mode", m.bluetooth()->params()->mode(), SIGNAL(timeout()));
        expect("bluetooth name", m.bluetooth()->params()->name(), SIGNAL(timeout()));
        expect("wifi power", m.wifi()->power(), SIGNAL(timeout()));
        expect("wifi network", m.wifi()->network(), SIGNAL(timeout()));

        emit m.rover()->rtcm3();
        m.antenna()->setHeight(2);
        emit m.refStation()->position()->send();
        emit m.refStation()->position()->coord()->autoPos();
        emit m.refStation()->corrections()->sendRtcm3ToBt2();
        m.bluetooth()->params()->mode()->setValue(true);
        m.bluetooth()->params()->name()->setValue(QStringLiteral("Base"));
        m.wifi()->power()->setValue(true);
        m.wifi()->network()->setName(QStringLiteral("HomeNet"));
        emit m.wifi()->network()->setConnect();
        int const sent = int(r.hub.sent().size());
        QCOMPARE(sent, 9);

        QElapsedTimer clock;
        clock.start();
        auto const allDone = [&expects] {
            for (auto const& e : expects) {
                if (e.spy->isEmpty())
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allDone(), 8000);
        QVERIFY(clock.elapsed() >= 3500);
        for (auto const& e : expects)
            QVERIFY2(e.spy->count() == 1, e.what);

        // Only the antenna reads again, and the position from a fix is asked
        // again while it waits; the Bluetooth settings are read again after
        // an answer, not after silence, and no write goes twice.
        QTRY_VERIFY_WITH_TIMEOUT(r.hub.sent().mid(sent).contains("$ANTPAR$GET,ANT,PAR\r\n"), 5000);
        QByteArrayList const again = r.hub.sent().mid(sent);
        for (QByteArray const& line : again)
            QVERIFY2(line == "$ANTPAR$GET,ANT,PAR\r\n" || line == "$GET,MSG,GGA\r\n", line.constData());
    }

    // A dropped connection ends every poll of the sections, not only hiding
    // them.
    void pollsStopOnDisconnect()
    {
        Receiver r;
        auto& m = r.model;
        r.hub.connectDevice();
        emit m.bluetooth()->update();
        emit m.tcp()->update();
        emit m.wifi()->update();
        emit m.ethernet()->update();
        emit m.battery()->update();
        // Each request refused as it goes: the status reads take turns, the
        // next goes out as one is answered; the Bluetooth settings and state
        // share their line.
        qsizetype answered = 0;
        auto const answerAll = [&] {
            for (; answered < r.hub.sent().size(); ++answered) {
                QByteArray const& line = r.hub.sent().at(answered);
                r.hub.respond("ANS,CMD,FAILED", line.mid(1, line.indexOf('$', 1) - 1));
            }
        };
        answerAll();
        QCOMPARE(r.hub.sent().size(), 5);
        // The fastest polls come again within a second or so.
        QVERIFY(QTest::qWaitFor([&] { answerAll(); return r.hub.sent().size() >= 7; }, 2500));

        r.hub.disconnectDevice();
        r.hub.clear();
        QTest::qWait(2600);
        QCOMPARE(r.hub.sent(), QByteArrayList{});
    }
};

QTEST_GUILESS_MAIN(TstParamsSilence)
#include "tst_params_silence.moc"
