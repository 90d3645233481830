/*
 * Feeds raw NMEA bytes into a recording hub and checks what the measurement and satellite models
 * show in answer. Bytes go in through respondRaw of the hub, which a Passive protocol and the
 * models share, and the tests read the models back as display text or table cells. The
 * measurements are read only between update and idle or a disconnection, so a test emits update
 * before it sends anything. Reading may finish in a later turn of the event loop, hence the
 * waiting comparisons before the plain ones.
 */
#include "nmea/model/Meas.h"
#include "nmea/model/Satellites.h"
#include "nmea/protocol/Passive.h"
#include "nmea/protocol/parser/message/Helper.h"
#include "settings/Satellites.h"
#include "settings/Storage.h"
#include "support/RecordingHub.h"
#include "support/Russian.h"

#include <QColor>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using nmea::protocol::parser::message::Helper;

namespace {

// One epoch of a device that streams NMEA on its own.
QByteArray epoch()
{
    // The numbers are picked so that the source of a row can be told. GGA claims 12 satellites and
    // an HDOP of 0.63, while the two GSA sentences list 3 + 1 = 4 satellites and an HDOP of 0.90.
    // The last GPS satellite in GSV, 14, has an empty signal strength.
    return Helper::fullMsg("GPGGA,092750.000,5321.6802,N,00630.3372,W,4,12,0.63,61.7,M,55.2,M,1.0,0001")
           + Helper::fullMsg("GPGSA,A,3,05,02,14,,,,,,,,,,1.80,0.90,1.50")
           + Helper::fullMsg("GLGSA,A,3,65,,,,,,,,,,,,1.80,0.90,1.50")
           + Helper::fullMsg("GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031")
           + Helper::fullMsg("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K")
           + Helper::fullMsg("GPZDA,201530.00,04,07,2002,00,00")
           + Helper::fullMsg("GPGSV,1,1,03,05,40,083,46,02,17,308,41,14,22,228,")
           + Helper::fullMsg("GLGSV,1,1,01,65,35,290,38");
}

// Name and value of every row of the measurements, group by group.
QStringList values(nmea::model::Meas& meas)
{
    // The groups are walked through the meta-object, so the result follows the order in which
    // their properties are declared. Moving or adding a property changes the expected lists of the
    // callers.
    QStringList out;
    for (QObject* group : std::initializer_list<QObject*>{meas.position(), meas.rms(), meas.dop(), meas.velocity(),
                                                         meas.clock()}) {
        // Starting at propertyOffset leaves out inherited properties such as objectName. The
        // properties that remain must hold QObject rows, because the pointer read from each is
        // used without a check.
        auto const* mo = group->metaObject();
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            auto* row = mo->property(i).read(group).value<QObject*>();
            out.append(QString::fromLatin1(mo->property(i).name()) + '=' + row->property("value").toString());
        }
    }
    return out;
}

// Members are built in the order they are declared and destroyed in reverse. The hub has to
// precede the protocol that takes it, and the directory has to precede the storage whose file lies
// in it, so that the directory is also removed last.
struct Fixture
{
    Fixture()
        : storage(dir.filePath(QStringLiteral("ViziziZIDU.ini")))
        , satSettings(storage, QStringLiteral("satellites"))
    {}

    support::RecordingHub hub;
    // The tests do not use this member by name; it takes the hub at construction, before a model
    // is created or a byte is sent.
    nmea::protocol::Passive protocol{hub};
    QTemporaryDir dir;
    settings::Storage storage;
    settings::Satellites satSettings;
};

} // namespace

// QTest runs the private slots as test functions, and a slot ending in _data supplies the rows for
// the one with the same name.
class TestNmeaTerminalModels : public QObject
{
    Q_OBJECT

private slots:
    void sentencesThroughTheHubFillEveryRow_data()
    {
        // Size of the pieces the stream is cut into, with 0 for no cutting. Three bytes split
        // sentences in the middle of fields, checksums and line ends, so the rows only fill if the
        // remainder is kept between calls.
        QTest::addColumn<int>("piece");
        QTest::newRow("whole blocks") << 0;
        QTest::newRow("3-byte pieces") << 3;
    }

    void sentencesThroughTheHubFillEveryRow()
    {
        QFETCH(int, piece);
        Fixture f;
        nmea::model::Meas meas(f.hub);
        nmea::model::Satellites sats(f.hub, f.satSettings);
        QSignalSpy rebuilt(&sats, &nmea::model::Satellites::rebuildOccured);

        // Starts the reading; without it the measurement rows would stay empty, as
        // idleStopsReadingClearEmptiesValues shows.
        emit meas.update();
        // The next epoch's GGA sums up the GSA sentences of this one.
        QByteArray const stream = epoch() + epoch().first(epoch().indexOf("$GPGSA"));
        if (piece == 0) {
            f.hub.respondRaw(stream);
        } else {
            for (qsizetype i = 0; i < stream.size(); i += piece)
                f.hub.respondRaw(stream.mid(i, piece));
        }
        // GPS and GLONASS arrive in separate GSV sentences, and each brings satellites not shown
        // before, so at least two rebuilds are due.
        QTRY_COMPARE(rebuilt.count() >= 2, true);
        // The count is completed by the last sentence of the stream, so once it reads 4 the
        // sentences before it have been handled and the rest can be compared without waiting.
        QTRY_COMPARE(meas.dop()->sats()->value(), QStringLiteral("4"));
        // Some values are worked out: 5321.6802 is 53° and 21.6802', and 0.6802 * 60 gives
        // 40.812". The height is 61.7 + 55.2 = 116.9. The first rms figure is the root of 0.023² +
        // 0.020², about 0.030, and the second is the 0.031 of GST. The velocity is the km/h field
        // of VTG, not the 5.5 knots.
        QCOMPARE(values(meas), (QStringList{"lat=53°21'40.812\" N", "lon=6°30'20.232\" W", "height=116.900",
                                            "solution=Fix", "age=1.0", "refId=0001", "rms=0.030 / 0.031",
                                            "pdop=1.80", "hdop=0.90", "sats=4", "azimuth=54.7",
                                            "velocity=10.20", "time=20:15:30", "date=2002-07-04"}));
        QCOMPARE(meas.position()->lat()->name(), QStringLiteral("Latitude"));

        // The satellites in view, GPS first.
        QCOMPARE(sats.rowCount(), 4);
        auto const cell = [&sats](int row, int role) { return sats.data(sats.index(row), role); };
        // Rows are ordered by number within a system: the GSV order 05, 02, 14 becomes 2, 5, 14,
        // with GLONASS 65 in row 3.
        QCOMPARE(cell(0, nmea::model::Satellites::SatId).toString(), QStringLiteral("2"));
        QCOMPARE(cell(0, nmea::model::Satellites::SystemText).toString(), QStringLiteral("GPS"));
        // Row 2 is satellite 14, whose signal strength was empty: the cell stays empty rather than
        // showing 0, and the satellite counts as not visible.
        QCOMPARE(cell(2, nmea::model::Satellites::Snr).toString(), QString());
        QCOMPARE(cell(2, nmea::model::Satellites::VisibleStatus).toBool(), false);
        QCOMPARE(cell(3, nmea::model::Satellites::SystemText).toString(), QStringLiteral("GLONASS"));
        QCOMPARE(cell(3, nmea::model::Satellites::Elevation).toString(), QStringLiteral("35"));
        QCOMPARE(sats.columns(), 5);
        // Two of the three GPS satellites have a signal strength, hence 2/3.
        QCOMPARE(sats.title(QStringLiteral("GPS")), QStringLiteral("GPS (2/3)"));
        QVERIFY(cell(0, nmea::model::Satellites::SystemImage).toString().endsWith("gps.svg"));
        // The sky plot: the system's colour, whether the user shows it, and
        // no elevation mask to edit.
        QCOMPARE(sats.roleNames().value(nmea::model::Satellites::SystemColor), QByteArray("systemColor"));
        QCOMPARE(sats.roleNames().value(nmea::model::Satellites::SystemVisible), QByteArray("systemVisible"));
        QCOMPARE(cell(0, nmea::model::Satellites::SystemColor).value<QColor>(), QColor(0x2e7d32));
        QCOMPARE(cell(3, nmea::model::Satellites::SystemVisible).toBool(), true);
        // The cell follows the stored setting without a new sentence, and only for the system that
        // was changed.
        f.satSettings.visible(utils::satellites::System::Glonass).setValue(false);
        QCOMPARE(cell(3, nmea::model::Satellites::SystemVisible).toBool(), false);
        QCOMPARE(cell(0, nmea::model::Satellites::SystemVisible).toBool(), true);
        QVERIFY(sats.property("noElMask").isValid());

        // Listening only: nothing went to the device.
        QVERIFY(f.hub.sent().isEmpty());
    }

    // Rows begin as empty text, so a first reading of zero is a change that has to be shown. A row
    // that compared it with a number starting at zero would take it for nothing new and stay
    // empty.
    void firstReadingsOfZeroShowZero()
    {
        Fixture f;
        nmea::model::Meas meas(f.hub);
        emit meas.update();
        f.hub.respondRaw(Helper::fullMsg("GPGGA,000000.00,0000.0000,N,00000.0000,E,1,00,0.0,0.0,M,0.0,M,0,0")
                         + Helper::fullMsg("GPGSA,A,1,,,,,,,,,,,,,0.0,0.0,0.0")
                         + Helper::fullMsg("GPVTG,0.0,T,,M,0.0,N,0.0,K"));
        // VTG is the last sentence sent, so its velocity is the one to wait for.
        QTRY_COMPARE(meas.velocity()->velocity()->value(), QStringLiteral("0.00"));
        QCOMPARE(meas.dop()->sats()->value(), QStringLiteral("0"));
        QCOMPARE(meas.dop()->pdop()->value(), QStringLiteral("0.00"));
        QCOMPARE(meas.position()->height()->value(), QStringLiteral("0.000"));
        // The age appears as it was received, "0" here and "1.0" in the epoch above, while the
        // height is formatted to three decimals.
        QCOMPARE(meas.position()->age()->value(), QStringLiteral("0"));
        QCOMPARE(meas.velocity()->azimuth()->value(), QStringLiteral("0.0"));
    }

    void idleStopsReadingClearEmptiesValues()
    {
        Fixture f;
        nmea::model::Meas meas(f.hub);
        QByteArray const vtg = Helper::fullMsg("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K");
        // Not started: nothing is read.
        f.hub.respondRaw(vtg);
        // Gives the event loop time to deliver anything pending; checked at once, the empty value
        // would prove little.
        QTest::qWait(20);
        QCOMPARE(meas.velocity()->azimuth()->value(), QString());
        emit meas.update();
        f.hub.respondRaw(vtg);
        QTRY_COMPARE(meas.velocity()->azimuth()->value(), QStringLiteral("54.7"));
        emit meas.idle();
        QVERIFY(!meas.running());
        // The azimuth differs from the one shown, so a sentence read after idle would be noticed.
        // Idle keeps the last values on display; only clear empties them.
        f.hub.respondRaw(Helper::fullMsg("GPVTG,100.0,T,,M,,N,1.0,K"));
        QTest::qWait(20);
        QCOMPARE(meas.velocity()->azimuth()->value(), QStringLiteral("54.7"));
        // Set up after the readings, so that it counts the single change made by clear. The title
        // of the row has to survive that.
        QSignalSpy changed(meas.velocity()->azimuth(), &utils::model::control::String::valueChanged);
        meas.clear();
        QCOMPARE(meas.velocity()->azimuth()->value(), QString());
        QCOMPARE(meas.velocity()->azimuth()->name(), QString::fromUtf8("Azimuth, \u00b0"));
        QCOMPARE(changed.count(), 1);
        // A disconnection stops the reading too.
        emit meas.update();
        QVERIFY(meas.running());
        f.hub.disconnectDevice();
        QVERIFY(!meas.running());
    }

    void hemisphereLettersFollowTheLanguage_data()
    {
        // The rows combine both directions of the switch with both triggers, a call of retranslate
        // or a repeated sentence.
        QTest::addColumn<bool>("toRussian");
        QTest::addColumn<bool>("titlesReadAgain");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");

        // The hemisphere letters are Cyrillic. The first one looks like a Latin C, and typing that
        // instead would break the comparison.
        QString const russianLat = QString::fromUtf8("53°21'40.812\" С");
        QString const russianLon = QString::fromUtf8("6°30'20.232\" З");
        QString const englishLat = QString::fromUtf8("53°21'40.812\" N");
        QString const englishLon = QString::fromUtf8("6°30'20.232\" W");
        QTest::newRow("to Russian, titles read again") << true << true << russianLat << russianLon;
        QTest::newRow("to Russian, next sentence") << true << false << russianLat << russianLon;
        QTest::newRow("to English, titles read again") << false << true << englishLat << englishLon;
        QTest::newRow("to English, next sentence") << false << false << englishLat << englishLon;
    }

    // A language switch while the same position streams in: its hemisphere
    // letters follow as soon as the view reads the titles again, and with
    // the next sentence of the same place.
    void hemisphereLettersFollowTheLanguage()
    {
        QFETCH(bool, toRussian);
        QFETCH(bool, titlesReadAgain);
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        support::Russian russian;
        // Starts in the opposite language, so that the switch further down is a real one.
        QVERIFY(russian.set(!toRussian));
        Fixture f;
        nmea::model::Meas meas(f.hub);
        emit meas.update();
        QByteArray const gga = Helper::fullMsg("GPGGA,092750.000,5321.6802,N,00630.3372,W,4,12,0.63,61.7,M,55.2,M,,");
        f.hub.respondRaw(gga);
        QTRY_VERIFY(!meas.position()->lat()->value().isEmpty());
        // Makes sure the text was first built with the other letters; otherwise the final
        // comparison could pass without a switch.
        QVERIFY(meas.position()->lat()->value() != lat);

        QVERIFY(russian.set(toRussian));
        // The repeated sentence carries the same position, so a row that compared only the numbers
        // would keep its old letters.
        if (titlesReadAgain)
            meas.retranslate();
        else
            f.hub.respondRaw(gga);
        QTRY_COMPARE(meas.position()->lat()->value(), lat);
        QCOMPARE(meas.position()->lon()->value(), lon);
        QCOMPARE(meas.position()->lat()->name(), toRussian ? QString::fromUtf8("Широта") : QStringLiteral("Latitude"));
    }

    // A device that sends one sentence without end: the text kept stays
    // bounded, the event loop keeps turning, and the next whole sentence
    // after it is read.
    void endlessSentenceStaysBounded()
    {
        Fixture f;
        nmea::model::Meas meas(f.hub);
        emit meas.update();
        // The test fails if no such message appears. This is how the limit is noticed, since the
        // size of the kept text is not measured.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("longer than"));
        f.hub.respondRaw("$GPGGA,");
        QByteArray const chunk(4096, '1');
        // Sends 64 * 4096 = 262144 bytes without a line end.
        for (int i = 0; i < 64; ++i) {
            f.hub.respondRaw(chunk);
            QCoreApplication::processEvents();
        }
        // The line end closes the endless sentence. The VTG behind it must be read in full, and
        // the broken GGA must leave no latitude behind.
        f.hub.respondRaw("\r\n" + Helper::fullMsg("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K"));
        QTRY_COMPARE(meas.velocity()->azimuth()->value(), QStringLiteral("54.7"));
        QCOMPARE(meas.position()->lat()->value(), QString());
    }

    // A device streaming fast: the rows of the same satellites are brought
    // up to date in place, at most once a period and with the newest values,
    // so that the views keep their delegates; another set of satellites is
    // shown at once. The period is the event loop's: sentences read while
    // the loop is held up (a busy machine) wait for the period's end as
    // well, however long the loop was held up.
    void satellitesOfAFastStreamKeepTheirRows_data()
    {
        // Whether the loop is held up for longer than showPeriod in the middle of the burst.
        QTest::addColumn<bool>("stalled");
        QTest::newRow("quick") << false;
        QTest::newRow("loop held up longer than a period") << true;
    }
    void satellitesOfAFastStreamKeepTheirRows()
    {
        QFETCH(bool, stalled);
        using nmea::model::Satellites;
        Fixture f;
        Satellites sats(f.hub, f.satSettings);
        QSignalSpy rebuilt(&sats, &Satellites::rebuildOccured);
        QSignalSpy resets(&sats, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&sats, &QAbstractItemModel::dataChanged);
        // Each sentence is read without a turn of the event loop.
        auto const receive = [&f](QByteArray const& body) {
            f.hub.respondRaw(Helper::fullMsg(body));
            // Delivers posted events only. Timers do not fire here, so the end of a period cannot
            // come up during the burst.
            QCoreApplication::sendPostedEvents();
        };
        auto const snr = [&sats](int row) { return sats.data(sats.index(row), Satellites::Snr).toString(); };
        receive("GLGSV,1,1,01,65,35,290,30");
        QCOMPARE(sats.rowCount(), 1);
        QCOMPARE(rebuilt.count(), 1);
        qsizetype const firstResets = resets.count();
        for (int i = 1; i <= 1000; ++i) {
            // The period runs out by the clock, yet the loop has not turned. The 500 or so
            // sentences that follow must still not be shown one by one.
            if (stalled && i == 500)
                QThread::msleep(Satellites::showPeriod + 200);
            receive("GLGSV,1,1,01,65,35,290," + QByteArray::number(31 + i % 19));
        }
        // A thousand sentences later the table still shows the first one, and nothing has been
        // announced.
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(snr(0), QStringLiteral("30"));
        // Now the loop turns, and the whole burst leads to one update. It shows the last value
        // sent: 1000 % 19 is 12, and 31 + 12 = 43.
        QTRY_COMPARE(rebuilt.count(), 2);
        QCOMPARE(snr(0), QStringLiteral("43"));
        receive("GLGSV,1,1,01,65,35,290,39");
        QTRY_COMPARE(snr(0), QStringLiteral("39"));
        // The same satellite was updated twice without a model reset, which is what lets the
        // delegates live on.
        QCOMPARE(resets.count(), firstResets);
        QCOMPARE(sats.rowCount(), 1);

        // A GPS satellite joins: at once, in a row of its own.
        receive("GPGSV,1,1,01,05,40,083,46");
        // The fourth rebuild, after the first sentence, the burst and the 39. It is compared
        // without waiting because a new satellite must not sit out the period.
        QCOMPARE(rebuilt.count(), 4);
        QCOMPARE(sats.rowCount(), 2);
        // GPS sorts before GLONASS, so the new satellite takes row 0 and the old one moves to row
        // 1 with its value.
        QCOMPARE(sats.data(sats.index(0), Satellites::SatId).toString(), QStringLiteral("5"));
        QCOMPARE(snr(1), QStringLiteral("39"));
    }

    void satellitesWaitWhileTheTableIsFlickedAndGoOnDisconnection()
    {
        Fixture f;
        nmea::model::Satellites sats(f.hub, f.satSettings);
        emit sats.onStartScrolling();
        f.hub.respondRaw(Helper::fullMsg("GLGSV,1,1,01,65,35,290,38"));
        QTest::qWait(30);
        QCOMPARE(sats.rowCount(), 0);
        // The satellites held back appear within this call; no further sentence or wait is needed.
        emit sats.onStopScrolling();
        QCOMPARE(sats.rowCount(), 1);
        f.hub.disconnectDevice();
        QCOMPARE(sats.rowCount(), 0);
        QVERIFY(f.hub.sent().isEmpty());
    }
};

// Runs with a QCoreApplication, without a GUI. The moc include below is needed because a Q_OBJECT
// class is declared in a source file.
QTEST_GUILESS_MAIN(TestNmeaTerminalModels)
#include "tst_nmea_terminal_models.moc"
