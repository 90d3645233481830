#include "../../data/ReceiverWire.h"

#include "razero/data/Meas.h"
#include "razero/model/Meas.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"
#include "support/Russian.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using utils::model::control::String;
namespace meas = razero::model::meas;

namespace {

// The measurement models over the real data layer and real settings.
struct Fixture
{
    QTemporaryDir dir;
    settings::Collection settings{dir.filePath(QStringLiteral("ViziziZIDU.ini"))};
    support::RecordingHub hub;
    test::ReceiverWire wire{hub};
    razero::data::Meas data{hub};
    razero::model::Meas model{settings.receiver().razero().meas(), data};

    meas::Current& current() { return *model.current(); }
    meas::Sensors& sensors() { return *model.sensors(); }

    // Answers every request as it goes, as a receiver does: the periodic
    // reads go out a few at a time, the next as one is answered.
    void answerAll()
    {
        for (qsizetype i = answered; i < hub.sent().size(); ++i) {
            QByteArray const& line = hub.sent().at(i);
            hub.respond("x", line.startsWith("$GET,MSG,") ? "GP" + line.mid(9).trimmed()
                                                          : line.mid(1, line.indexOf('$', 1) - 1));
        }
        answered = hub.sent().size();
    }
    void clear()
    {
        hub.clear();
        answered = 0;
    }

    qsizetype answered = 0;
};

struct Member
{
    char const* name;
    // Whether `update` starts at once and shows the texts (else it empties
    // the values first and shows nothing until an answer).
    bool fast;
    QByteArray sentence;
    std::function<QObject*(meas::Current&)> model;
    std::function<String*(meas::Current&)> text;
    QString shown;
};

QList<Member> const members{
    {"position", true, "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,",
     [](auto& c) { return c.position(); }, [](auto& c) { return c.position()->solution(); }, "Standalone"},
    {"rms", true, "GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031", [](auto& c) { return c.rms(); },
     [](auto& c) { return c.rms()->rms(); }, "0.030 / 0.031"},
    {"velocity", true, "GPVTG,054.7,T,034.4,M,005.5,N,010.2,K", [](auto& c) { return c.velocity(); },
     [](auto& c) { return c.velocity()->velocity(); }, "10.20"},
    {"heading", true, "GPTHS,77.52,E", [](auto& c) { return c.heading(); },
     [](auto& c) { return c.heading()->value(); }, "77.52"},
    {"clock", true, "GPZDA,201530.00,04,07,2002,00,00", [](auto& c) { return c.clock(); },
     [](auto& c) { return c.clock()->date(); }, "2002-07-04"},
    {"barometer", false, "GPMMB,29.9870,I,1.0154,B", [](auto& c) { return c.barometer(); },
     [](auto& c) { return c.barometer()->pressure(); }, "761.6"},
    {"temperature", false, "GPMTA,21.5,C", [](auto& c) { return c.temperature(); },
     [](auto& c) { return c.temperature()->air(); }, "21.5"},
    {"humidity", false, "GPMHU,45.5,8.1,9.5,C", [](auto& c) { return c.humidity(); },
     [](auto& c) { return c.humidity()->relative(); }, "45.5"},
};

QByteArray const weatherBody = "21.5,1013.2,45.0,8.5,9.1,6.2,50.0";
QByteArray const magneticBody = "123.4,1.5,2.5,3.5,4.5,0.1,0.2,0.3,0.4,25.5";

// What `valid` held at each of its announcements.
struct ValidLog
{
    explicit ValidLog(meas::sensors::Sensor* sensor)
        : connection(QObject::connect(sensor, &meas::sensors::Sensor::validChanged, sensor,
                                      [this, sensor] { values.append(sensor->valid()); }))
    {
    }
    // The sensor may outlive the log (and announce again as it goes).
    ~ValidLog() { QObject::disconnect(connection); }
    ValidLog(ValidLog const&) = delete;
    ValidLog& operator=(ValidLog const&) = delete;

    QMetaObject::Connection const connection;
    QList<bool> values;
};

} // namespace

class TstMeasModel : public QObject
{
    Q_OBJECT

private slots:
    void navigationDataStartsAndStopsAllNine()
    {
        Fixture f;
        emit f.current().update();
        f.answerAll();
        // The DOP collects the GSA sentences and asks one period later.
        QCOMPARE(f.hub.sent(), (QByteArrayList{"$GET,MSG,GGA\r\n", "$GET,MSG,GST\r\n", "$GET,MSG,VTG\r\n",
                                               "$GET,MSG,THS\r\n", "$GET,MSG,MMB\r\n", "$GET,MSG,MTA\r\n",
                                               "$GET,MSG,MHU\r\n", "$GET,MSG,ZDA\r\n"}));
        // The DOP shows the sentences of a period at its end.
        QSignalSpy sats(f.current().dop()->sats(), &String::valueChanged);
        f.wire.sentence("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
        QTRY_COMPARE_WITH_TIMEOUT(sats.size(), 1, 2500);
        QVERIFY(!f.current().dop()->sats()->value().isEmpty());

        emit f.current().idle();
        f.clear();
        QString const solution = f.current().position()->solution()->value();
        f.wire.sentence("GPGGA,123519,4807.038,N,01131.000,E,4,08,0.9,545.4,M,46.9,M,,");
        QCOMPARE(f.current().position()->solution()->value(), solution);
        // Nothing is asked for any more, also not the DOP a period later.
        QTest::qWait(1200);
        QVERIFY(f.hub.sent().isEmpty());
    }

    void sectionsAreIndependent()
    {
        Fixture f;
        emit f.sensors().update();
        QCOMPARE(f.hub.sent(), (QByteArrayList{"$WEATHR$GET,WEATHER\r\n", "$MAGNET$GET,MAGNETIC\r\n"}));
        f.answerAll();
        f.clear();
        emit f.current().idle();
        emit f.current().update();
        f.answerAll();
        QVERIFY(!f.hub.sent().contains("$WEATHR$GET,WEATHER\r\n"));
        emit f.current().idle();
        emit f.sensors().idle();
        f.clear();
        // The root passes its signals to both sections.
        emit f.model.update();
        f.answerAll();
        QCOMPARE(f.hub.sent().size(), 10);
        emit f.model.idle();
    }

    void update_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < members.size(); ++i)
            QTest::newRow(members.at(i).name) << i;
    }

    // A member of every second shows its texts at once; a slow one empties
    // the values and shows them only with the next answer.
    void update()
    {
        QFETCH(int, row);
        Member const& m = members.at(row);
        Fixture f;
        String* text = m.text(f.current());
        emit f.current().update();
        f.wire.sentence(m.sentence);
        QCOMPARE(text->value(), m.shown);
        emit f.current().idle();

        // Empty the data behind the model's back: a refresh shows it.
        QSignalSpy changed(text, &String::valueChanged);
        f.data.current().position().msg().clear();
        f.data.current().rms().msg().clear();
        f.data.current().velocity().msg().clear();
        f.data.current().heading().msg().clear();
        f.data.current().clock().msg().clear();
        QMetaObject::invokeMethod(m.model(f.current()), "update");
        if (m.fast) {
            QCOMPARE(text->value(), QString());
            QCOMPARE(changed.size(), 1);
        } else {
            QCOMPARE(text->value(), m.shown);
            QCOMPARE(changed.size(), 0);
        }
        f.wire.sentence(m.sentence);
        QCOMPARE(text->value(), m.shown);
        QMetaObject::invokeMethod(m.model(f.current()), "idle");
    }

    // `clear` (the view goes away) empties every member and shows it; the
    // requests go on.
    void clearEmptiesAndKeepsRunning()
    {
        Fixture f;
        emit f.model.update();
        for (Member const& m : members)
            f.wire.sentence(m.sentence);
        f.wire.answer("WEATHR", "WEATHER", weatherBody);
        QVERIFY(f.sensors().weather()->valid());

        ValidLog log(f.sensors().weather());
        emit f.model.clear();
        for (Member const& m : members) {
            QCOMPARE(m.text(f.current())->value(), QString());
            QCOMPARE(m.text(f.current())->name(), QString());
        }
        // The sensor reads its validity again from the data.
        QCOMPARE(log.values, QList<bool>{f.data.sensors().weather().valid()});
        QCOMPARE(f.sensors().weather()->temperature()->value(), QString());

        for (Member const& m : members) {
            f.wire.sentence(m.sentence);
            QCOMPARE(m.text(f.current())->value(), m.shown);
        }
        f.wire.answer("WEATHR", "WEATHER", weatherBody);
        QVERIFY(f.sensors().weather()->valid());
        QVERIFY(!f.sensors().weather()->temperature()->value().isEmpty());
        emit f.model.idle();
    }

    void sensorValidity_data()
    {
        QTest::addColumn<bool>("weather");
        QTest::addColumn<QByteArray>("good");
        QTest::addColumn<QByteArray>("shortAnswer");
        QTest::newRow("weather") << true << weatherBody << QByteArray("21.5,1013.2");
        QTest::newRow("magnetic") << false << magneticBody << QByteArray("123.4,1.5,2.5");
    }

    // `valid` is announced on every answer, changed or not.
    void sensorValidity()
    {
        QFETCH(bool, weather);
        QFETCH(QByteArray, good);
        QFETCH(QByteArray, shortAnswer);
        Fixture f;
        meas::sensors::Sensor* sensor = weather ? static_cast<meas::sensors::Sensor*>(f.sensors().weather())
                                                : f.sensors().magnetic();
        String* first = weather ? f.sensors().weather()->temperature() : f.sensors().magnetic()->heading();
        QByteArray const prefix = weather ? "WEATHR" : "MAGNET";
        QByteArray const what = weather ? "WEATHER" : "MAGNETIC";
        QVERIFY(!sensor->valid());
        ValidLog log(sensor);

        emit f.sensors().update();
        QVERIFY(log.values.isEmpty());
        f.wire.answer(prefix, what, shortAnswer);
        f.wire.answer(prefix, what, shortAnswer);
        QCOMPARE(log.values, (QList<bool>{false, false}));
        f.wire.answer(prefix, what, good);
        QCOMPARE(log.values.last(), true);
        QVERIFY(!first->value().isEmpty());
        f.wire.confirm(prefix, false);
        QCOMPARE(log.values.last(), false);
        QCOMPARE(first->value(), QString());
        emit f.sensors().idle();
    }

    // No answer in time: `valid` drops to false first, then follows the data.
    void sensorSilence()
    {
        Fixture f;
        emit f.sensors().update();
        f.wire.answer("WEATHR", "WEATHER", weatherBody);
        f.wire.answer("MAGNET", "MAGNETIC", magneticBody);
        emit f.sensors().idle();
        for (meas::sensors::Sensor* sensor :
             QList<meas::sensors::Sensor*>{f.sensors().weather(), f.sensors().magnetic()}) {
            ValidLog log(sensor);
            sensor->errorOccured();
            QCOMPARE(log.values, (QList<bool>{false, true}));
        }
    }

    // The silence limit itself (the data's silence handling, then the
    // model's): the last reading is no longer valid, so "No Data" shows
    // instead of rows with empty values; the labels stay for the next answer.
    void sensorSilenceShowsNoData()
    {
        Fixture f;
        emit f.sensors().update();
        f.wire.answer("WEATHR", "WEATHER", weatherBody);
        f.wire.answer("MAGNET", "MAGNETIC", magneticBody);
        QVERIFY(f.sensors().weather()->valid());
        QVERIFY(f.sensors().magnetic()->valid());
        emit f.sensors().idle();
        struct Case
        {
            meas::sensors::Sensor* model;
            receiver::data::control::IMessage& msg;
            String* text;
        };
        for (Case c : { Case{ f.sensors().weather(), f.data.sensors().weather().msg(), f.sensors().weather()->temperature() },
                        Case{ f.sensors().magnetic(), f.data.sensors().magnetic().msg(), f.sensors().magnetic()->heading() } }) {
            ValidLog log(c.model);
            c.msg.idle();
            c.model->errorOccured();
            QCOMPARE(log.values, (QList<bool>{ false, false }));
            QVERIFY(!c.model->valid());
            QCOMPARE(c.text->value(), QString());
            QVERIFY(!c.text->name().isEmpty());
        }
        emit f.sensors().update();
        f.wire.answer("WEATHR", "WEATHER", weatherBody);
        QVERIFY(f.sensors().weather()->valid());
        emit f.sensors().idle();
    }

    // A sensor's `update` empties its values and shows nothing before the answer.
    void sensorUpdateEmptiesFirst()
    {
        Fixture f;
        emit f.sensors().update();
        f.wire.answer("MAGNET", "MAGNETIC", magneticBody);
        String* heading = f.sensors().magnetic()->heading();
        QString const shown = heading->value();
        QVERIFY(!shown.isEmpty());
        QSignalSpy changed(heading, &String::valueChanged);
        ValidLog log(f.sensors().magnetic());

        emit f.sensors().update();
        QCOMPARE(heading->value(), shown);
        QVERIFY(log.values.isEmpty());
        QCOMPARE(changed.size(), 0);
        f.wire.answer("MAGNET", "MAGNETIC", "0,1.5,2.5,3.5,4.5,0.1,0.2,0.3,0.4,25.5");
        QCOMPARE(heading->value(), QString("0"));
        emit f.sensors().idle();
    }

    void expandedIsStored()
    {
        Fixture f;
        auto& stored = f.settings.receiver().razero().meas();
        bool const before = stored.sensors().expanded().value();
        QSignalSpy changed(f.model.sensors(), &receiver::model::control::ExpandedObject::expandedChanged);
        f.model.sensors()->setProperty("expanded", !before);
        QCOMPARE(stored.sensors().expanded().value(), !before);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f.model.current()->property("expanded").toBool(), stored.current().expanded().value());
    }

    void positionFollowsTheLanguage_data()
    {
        QTest::addColumn<bool>("toRussian");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");

        QTest::newRow("to Russian") << true << QString::fromUtf8("48°07'02.280\" С")
                                    << QString::fromUtf8("11°31'00.000\" В");
        QTest::newRow("to English") << false << QString::fromUtf8("48°07'02.280\" N")
                                    << QString::fromUtf8("11°31'00.000\" E");
    }

    // A language switch while the receiver stands still: the next answer of
    // the same position shows the hemisphere letters of the new language.
    void positionFollowsTheLanguage()
    {
        QFETCH(bool, toRussian);
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        support::Russian russian;
        QVERIFY(russian.set(!toRussian));
        Fixture f;
        emit f.current().update();
        QByteArray const gga = "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
        f.wire.sentence(gga);
        auto* const position = f.current().position();
        QTRY_VERIFY(!position->lat()->value().isEmpty());
        QVERIFY(position->lat()->value() != lat);

        QVERIFY(russian.set(toRussian));
        f.wire.sentence(gga);
        QTRY_COMPARE(position->lat()->value(), lat);
        QCOMPARE(position->lon()->value(), lon);
    }

    void disconnectionStopsEveryRequest()
    {
        Fixture f;
        emit f.model.update();
        f.hub.disconnectDevice();
        f.hub.clear();
        QTest::qWait(1200);
        QVERIFY(f.hub.sent().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstMeasModel)
#include "tst_meas_model.moc"
