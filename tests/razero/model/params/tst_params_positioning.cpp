/*
 * Drives the positioning sections of a receiver model and checks the exact command lines they send
 * and what they show afterwards. A test emits a section's signal or calls a setter, compares the
 * lines collected in r.hub, feeds a verdict or an answer through r.wire, then checks values and
 * signal counts. Lines and answers are matched by the tag between the first two dollar signs, such
 * as RefId or ANTPAR. Apart from constants, tests share nothing: each builds its own Receiver.
 * Checks follow directly without running an event loop, so they need sending and answering to work
 * synchronously.
 */
#include "Receiver.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using test::Receiver;

namespace {

// The whole antenna record is read with this one line; the tests expect it both before a first
// write and after a refused one.
QByteArray const antennaRead = "$ANTPAR$GET,ANT,PAR\r\n";

// Battery answer body, one "name: value" pair per CRLF line. The tests look for 80 under Capacity,
// although "Battery capacity" also contains that word, and for a temperature with its minus sign.
QString const sevenLines = QStringLiteral("Voltage: 12000000\r\n"
                                          "Temperature: -5\r\n"
                                          "Capacity: 80\r\n"
                                          "Full discharge time: 3600\r\n"
                                          "Discharge current: 1500\r\n"
                                          "Battery capacity: 5200000\r\n"
                                          "Health: Good \r\n");

// Absolute tolerance for degrees and metres, since values such as 7.038 / 60 have no exact binary
// form. A NaN on either side makes the comparison false, so it fails the test.
bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

} // namespace

// Qt Test runs each private slot as a test. A slot with a companion ending in _data runs once per
// row, and QFETCH finds the columns by name and type, so both must match addColumn.
class TstParamsPositioning : public QObject
{
    Q_OBJECT

private slots:
    // The station id is read on update; hiding the section does nothing.
    void refStationId()
    {
        Receiver r;
        emit r.model.refStation()->update();
        QCOMPARE(r.hub.sent(), QByteArrayList{ "$RefId$GET,REF,ID\r\n" });
        emit r.model.refStation()->idle();
        QCOMPARE(r.hub.sent().size(), 1);
    }

    void refStationIdWrite_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("errors");

        QTest::newRow("confirmed") << true << 0;
        QTest::newRow("refused") << false << 1;
    }

    // A written id is read back after the receiver's verdict; a refusal is
    // reported on the model's error signal, silence on its time-out.
    void refStationIdWrite()
    {
        QFETCH(bool, accepted);
        QFETCH(int, errors);
        Receiver r;
        auto* id = r.model.refStation()->id();
        QSignalSpy error(id, &receiver::model::control::Edit::error);
        QSignalSpy timeout(id, &receiver::model::control::Edit::timeout);
        id->setValue(QStringLiteral("100"));
        QCOMPARE(r.hub.sent(), QByteArrayList{ "$RefId$SET,REF,ID,100\r\n" });
        // Drops the write, so that the next comparison sees only the read that follows the
        // verdict.
        r.hub.clear();
        r.wire.confirm("RefId", accepted);
        QCOMPARE(error.count(), errors);
        QCOMPARE(r.hub.sent(), QByteArrayList{ "$RefId$GET,REF,ID\r\n" });
        // After a refusal the receiver still holds another id. Answering 12 shows that the typed
        // 100 gives way to what was read back.
        r.wire.answer("RefId", "REF,ID", accepted ? "100" : "12");
        QCOMPARE(id->value(), accepted ? QStringLiteral("100") : QStringLiteral("12"));
        QCOMPARE(timeout.count(), 0);
    }

    void refStationIdRefused_data()
    {
        QTest::addColumn<QString>("id");

        // Sent raw, this text would end the command at the line feed and start a second one,
        // $X$SET,RESET, on the next line.
        QTest::newRow("line feed") << QStringLiteral("12\n$X$SET,RESET");
        QTest::newRow("carriage return") << QStringLiteral("12\r");
        QTest::newRow("control character") << QStringLiteral("1") + QChar(1);
        // These are digits in Unicode terms, so a check for digits alone would let them through,
        // yet Latin-1 has no bytes for them.
        QTest::newRow("outside Latin-1") << QStringLiteral("١٢");
    }

    // An id that would break the command line is refused on the status line.
    void refStationIdRefused()
    {
        QFETCH(QString, id);
        Receiver r;
        r.model.refStation()->id()->setValue(id);
        QVERIFY(r.hub.sent().isEmpty());
        QCOMPARE(r.hub.errors().size(), 1);
    }

    // Edited before the receiver's record was read, the antenna reads the
    // record first and then writes the edit over it: nothing is lost and
    // no refusal is shown.
    void antennaWriteBeforeRead()
    {
        Receiver r;
        auto* antenna = r.model.antenna();
        QSignalSpy errorSet(antenna, &razero::model::params::Antenna::errorSet);
        antenna->setHeight(2);
        // Only the read may go out here: a write carries all four fields, and three of them are
        // not known yet.
        QCOMPARE(r.hub.sent(), QByteArrayList{ antennaRead });
        r.hub.clear();
        r.wire.answer("ANTPAR", "ANT,PAR", "1.5,ABC,3,42");
        // The edited height 2 wins over the 1.5 just read, while ABC, 3 and 42 come from the
        // answer. The write follows from the answer itself, with no second call to the setter.
        QCOMPARE(r.hub.sent(), QByteArrayList{ "$ANTPAR$SET,ANT,PAR,2.000000,ABC,3,42\r\n" });
        QCOMPARE(antenna->height(), 2.0);
        QCOMPARE(errorSet.count(), 0);
    }

    void autoPos_data()
    {
        QTest::addColumn<QByteArray>("gga");
        QTest::addColumn<bool>("fix");

        // The field after E is the fix quality, here 1. Latitude 4807.038 means 48 degrees and
        // 7.038 minutes, or 48.1173 degrees.
        QTest::newRow("fix") << QByteArray("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,") << true;
        // Coordinates are present but the quality is 0, so a check for filled fields alone is not
        // enough to accept a position.
        QTest::newRow("quality 0") << QByteArray("GPGGA,123519,4807.038,N,01131.000,E,0,00,,545.4,M,46.9,M,,")
                                   << false;
        // The reverse case: quality 1 claims a fix, but there are no coordinates to take.
        QTest::newRow("empty coordinates") << QByteArray("GPGGA,123519,,,,,1,00,,,M,,M,,") << false;
        QTest::newRow("nothing at all") << QByteArray("GPGGA,,,,,,,,,,,,,,") << false;
    }

    // A position taken from the receiver is kept only with a fix: without one
    // the typed position stays, in the view and in the settings, and the
    // status line says why. Nothing (0, 0, 0) is ever stored.
    void autoPos()
    {
        QFETCH(QByteArray, gga);
        QFETCH(bool, fix);
        Receiver r;
        auto* coord = r.model.refStation()->position()->coord();
        auto& stored = r.stored().refStation().position();
        // The typed values are all different and none is zero, so a position that was overwritten,
        // zeroed or swapped cannot pass for the one that was kept.
        coord->lat()->setDegree(10);
        coord->lon()->setDegree(20);
        coord->setAlt(30);
        QVERIFY(near(stored.lat().value(), 10));
        // Created after setAlt(30), so it counts only changes caused by the sentence: one with a
        // fix, none without.
        QSignalSpy alt(coord, &receiver::model::control::Position::altChanged);

        emit coord->autoPos();
        // This request has no tag, and its answer is a plain GGA sentence instead of a tagged
        // frame.
        QCOMPARE(r.hub.sent(), QByteArrayList{ "$GET,MSG,GGA\r\n" });
        r.wire.sentence(gga);

        if (fix) {
            QVERIFY(r.hub.errors().isEmpty());
            QVERIFY(near(stored.lat().value(), 48 + 7.038 / 60));
            QVERIFY(near(stored.lon().value(), 11 + 31.0 / 60));
            // The stored altitude is the sum of two GGA fields, the height above the geoid and the
            // geoid separation: 545.4 + 46.9 = 592.3.
            QVERIFY(near(stored.alt().value(), 592.3));
            QCOMPARE(coord->lat()->degree(), qsizetype(48));
            QCOMPARE(alt.count(), 1);
        } else {
            QCOMPARE(r.hub.errors().size(), 1);
            QVERIFY(near(stored.lat().value(), 10));
            QVERIFY(near(stored.lon().value(), 20));
            QVERIFY(near(stored.alt().value(), 30));
            QCOMPARE(coord->lat()->degree(), qsizetype(10));
            QCOMPARE(coord->lon()->degree(), qsizetype(20));
            QVERIFY(near(coord->alt(), 30));
            QCOMPARE(alt.count(), 0);
        }

        // What is sent is what is shown.
        emit r.model.refStation()->position()->send();
        // Only the start of the line is compared, so whatever follows these altitude digits is
        // left open. Longitude 01131.000 gives 11 + 31 / 60 = 11.51666667 at eight decimals.
        QVERIFY(r.hub.sent().last().startsWith(fix ? "$RefGeo$SET,REF,GEO,WGS84,48.11730000,N,11.51666667,E,592.3"
                                                   : "$RefGeo$SET,REF,GEO,WGS84,10.00000000,N,20.00000000,E,30.0"));
    }

    void positionSend_data()
    {
        QTest::addColumn<bool>("accepted");

        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }

    void positionSend()
    {
        QFETCH(bool, accepted);
        Receiver r;
        auto* position = r.model.refStation()->position();
        QSignalSpy valid(position, &razero::model::params::ref_station::Position::validSendFinished);
        QSignalSpy error(position, &razero::model::params::ref_station::Position::errorSendFinished);
        emit position->update();
        // Showing this section asks the receiver nothing, unlike the station id, which is read on
        // update.
        QVERIFY(r.hub.sent().isEmpty());
        emit position->send();
        QCOMPARE(r.hub.sent().size(), 1);
        r.wire.confirm("RefGeo", accepted);
        QCOMPARE(valid.count(), accepted ? 1 : 0);
        QCOMPARE(error.count(), accepted ? 0 : 1);
    }

    void corrections_data()
    {
        QTest::addColumn<int>("refused");

        // The number is the zero-based index of the line to refuse. -1 matches no index, so every
        // line is confirmed; 3 refuses the fourth.
        QTest::newRow("every line accepted") << -1;
        QTest::newRow("fourth line refused") << 3;
    }

    // One step switches the RTCM 3 set on at BT2; one refused line fails it.
    void corrections()
    {
        QFETCH(int, refused);
        Receiver r;
        auto* corrections = r.model.refStation()->corrections();
        QSignalSpy valid(corrections, &razero::model::params::ref_station::Corrections::valid);
        QSignalSpy error(corrections, &razero::model::params::ref_station::Corrections::error);

        emit corrections->sendRtcm3ToBt2();
        // Runs until the section reports an end, so the number of lines is not fixed here. The
        // limit of 20 stops the loop if neither signal comes, and the counts below then fail.
        for (int line = 0; valid.isEmpty() && error.isEmpty() && line < 20; ++line) {
            // Each line waits for the verdict on the one before: after n confirmations exactly n +
            // 1 lines have gone out.
            QCOMPARE(r.hub.sent().size(), line + 1);
            QVERIFY(r.hub.sent().last().startsWith("$RT3BT" + QByteArray::number(line) + "$SET,PORT,BT2,MSG,"));
            r.wire.confirm("RT3BT" + QByteArray::number(line), line != refused);
        }
        QCOMPARE(valid.count(), refused < 0 ? 1 : 0);
        QCOMPARE(error.count(), refused < 0 ? 0 : 1);
    }

    void roverFormat_data()
    {
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QByteArray>("value");

        // SIGNAL() yields the signature with a leading code character, which the test strips
        // before invoking. The value sent is not always the upper-case signal name: rtcm3 goes out
        // as RTCMV3 and auto_ as AUTO.
        QTest::newRow("generic") << QByteArray(SIGNAL(generic())) << QByteArray("GENERIC");
        QTest::newRow("rtcm3") << QByteArray(SIGNAL(rtcm3())) << QByteArray("RTCMV3");
        QTest::newRow("rtcm") << QByteArray(SIGNAL(rtcm())) << QByteArray("RTCM");
        QTest::newRow("cmr") << QByteArray(SIGNAL(cmr())) << QByteArray("CMR");
        QTest::newRow("compass") << QByteArray(SIGNAL(compass())) << QByteArray("COMPASS");
        QTest::newRow("auto") << QByteArray(SIGNAL(auto_())) << QByteArray("AUTO");
    }

    // Each format signal sends its value; the mode is never read back.
    void roverFormat()
    {
        QFETCH(QByteArray, signal);
        QFETCH(QByteArray, value);
        Receiver r;
        auto* rover = r.model.rover();
        emit rover->update();
        QVERIFY(r.hub.sent().isEmpty());
        // Cuts the bare name out of the signature: in "2rtcm3()" the bracket is at index 6, so
        // five characters from index 1 give "rtcm3". The temporary array lives until the call
        // returns.
        QMetaObject::invokeMethod(rover, signal.mid(1, signal.indexOf('(') - 1).constData());
        QCOMPARE(r.hub.sent(), QByteArrayList{ "$Spm$SET,SPM," + value + "\r\n" });
    }

    void roverVerdict_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("verdict");

        QTest::newRow("accepted") << QByteArray("$Spm$ANS,CMD,OK") << "validSet";
        QTest::newRow("refused") << QByteArray("$Spm$ANS,CMD,FAILED") << "errorSet";
        // A well-formed frame with the right tag, but it carries a value instead of a verdict, so
        // it must count as a failure.
        QTest::newRow("a plain value is no confirmation") << QByteArray("$Spm$ANS,GET,SPM,4\r\nAUTO") << "errorSet";
    }

    // Only "ANS,CMD,OK" is a success.
    void roverVerdict()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, verdict);
        Receiver r;
        auto* rover = r.model.rover();
        // All three outcomes go into one list, so a wrong, missing or second verdict makes the
        // comparison fail.
        QStringList verdicts;
        connect(rover, &razero::model::params::Rover::validSet, this, [&] { verdicts << "validSet"; });
        connect(rover, &razero::model::params::Rover::errorSet, this, [&] { verdicts << "errorSet"; });
        connect(rover, &razero::model::params::Rover::errorTimeout, this, [&] { verdicts << "errorTimeout"; });
        emit rover->auto_();
        // The checksum is the XOR of the bytes between the dollar sign and the asterisk, so the
        // leading dollar sign is dropped first.
        QByteArray const covered = answer.mid(1);
        r.wire.feed(answer + '*' + frames::hex(frames::xorOf(covered)) + "\r\n");
        QCOMPARE(verdicts, QStringList{ verdict });
    }

    void rtm()
    {
        Receiver r;
        auto* rtm = r.model.satellites()->rtm();
        emit r.model.satellites()->update();
        QCOMPARE(r.hub.sent(), QByteArrayList{ "$Rtm$GET,RTM\r\n" });
        r.wire.answer("Rtm", "RTM", "GPS MSM5\r\nGLONASS MSM5");
        QCOMPARE(rtm->rowCount(), 2);
        // Role 256 is Qt::UserRole. Each CRLF-separated line of the answer is a row, so row 1 is
        // the second line.
        QCOMPARE(rtm->data(rtm->index(1, 0), 256).toString(), QStringLiteral("GLONASS MSM5"));
        emit r.model.satellites()->idle();
        QCOMPARE(rtm->rowCount(), 2);
        QCOMPARE(r.hub.sent().size(), 1);
    }

    // Valid answers refresh the seven texts; an answer that is not valid shows
    // its error instead and leaves the texts as they were.
    void battery()
    {
        Receiver r;
        auto* battery = r.model.battery();
        QSignalSpy valid(battery, &razero::model::params::Battery::validChanged);
        QSignalSpy error(battery, &razero::model::params::Battery::errorChanged);
        QSignalSpy capacity(battery->capacity(), &utils::model::control::String::valueChanged);
        QVERIFY(!battery->valid());

        emit battery->update();
        QCOMPARE(r.hub.sent(), QByteArrayList{ "$BATTR$GET,BATTERY\r\n" });
        r.wire.answer("BATTR", "BATTERY", sevenLines.toLatin1());
        QVERIFY(battery->valid());
        QCOMPARE(valid.count(), 1);
        QCOMPARE(battery->capacity()->value(), QStringLiteral("80"));
        QCOMPARE(battery->temperature()->value(), QStringLiteral("-5"));
        QCOMPARE(capacity.count(), 1);

        // The refusal flips valid, which is the second validChanged, and its own text becomes the
        // error. The capacity stays at 80 from the earlier answer.
        r.wire.confirm("BATTR", false);
        QVERIFY(!battery->valid());
        QCOMPARE(valid.count(), 2);
        QCOMPARE(battery->error(), QStringLiteral("ANS,CMD,FAILED"));
        QCOMPARE(error.count(), 1);
        QCOMPARE(battery->capacity()->value(), QStringLiteral("80"));
        // The same refusal again changes neither valid nor the error text, so neither signal is
        // emitted a second time.
        r.wire.confirm("BATTR", false);
        QCOMPARE(valid.count(), 2);
        QCOMPARE(error.count(), 1);

        // clear applies the emptied answer at once and sends nothing.
        r.hub.clear();
        emit battery->clear();
        QVERIFY(r.hub.sent().isEmpty());
        QVERIFY(!battery->valid());

        emit battery->idle();
        // A good answer that arrives after idle is ignored: valid stays false although the same
        // text was accepted before.
        r.wire.answer("BATTR", "BATTERY", sevenLines.toLatin1());
        QVERIFY(!battery->valid());
    }

    // Every edit writes the whole record once, after announcing the value.
    void antennaWrite()
    {
        Receiver r;
        auto* antenna = r.model.antenna();
        using razero::model::params::Antenna;
        QStringList events;
        connect(antenna, &Antenna::heightChanged, this, [&events] { events << "height"; });
        connect(antenna, &Antenna::descriptorChanged, this, [&events] { events << "descriptor"; });
        connect(antenna, &Antenna::setupIdChanged, this, [&events] { events << "setupId"; });
        connect(antenna, &Antenna::serialNumChanged, this, [&events] { events << "serialNum"; });
        // The hub's send goes into the same list as the property signals, so the order of
        // announcing and writing can be checked.
        connect(&r.hub.hub(), &receiver::Signals::send, this, [&events] { events << "send"; });

        emit antenna->update();
        r.wire.answer("ANTPAR", "ANT,PAR", "1.5,ABC,3,42");
        // The "send" is the read request itself. Taking in the answer announces all four fields
        // but writes nothing back.
        QCOMPARE(events, (QStringList{ "send", "height", "descriptor", "setupId", "serialNum" }));
        QCOMPARE(antenna->height(), 1.5);
        QCOMPARE(antenna->setupId(), qsizetype(3));
        QCOMPARE(antenna->serialNum(), QStringLiteral("42"));

        events.clear();
        r.hub.clear();
        antenna->setHeight(2.25);
        // Setting the same height again is deliberate: an unchanged value is still announced and
        // still written.
        antenna->setHeight(2.25);
        QCOMPARE(events, (QStringList{ "height", "send", "height", "send" }));
        QCOMPARE(r.hub.sent().first(), QByteArray("$ANTPAR$SET,ANT,PAR,2.250000,ABC,3,42\r\n"));
        QCOMPARE(r.hub.sent().size(), 2);
    }

    // A refused write is shown and the record is read again.
    void antennaRefused()
    {
        Receiver r;
        auto* antenna = r.model.antenna();
        emit antenna->update();
        r.wire.answer("ANTPAR", "ANT,PAR", "1.5,ABC,3,42");
        QSignalSpy errorSet(antenna, &razero::model::params::Antenna::errorSet);
        r.hub.clear();

        antenna->setSerialNum(QStringLiteral("77"));
        r.wire.confirm("ANTPAR", false);
        QCOMPARE(errorSet.count(), 1);
        QCOMPARE(r.hub.sent(), (QByteArrayList{ "$ANTPAR$SET,ANT,PAR,1.500000,ABC,3,77\r\n", antennaRead }));
        // The receiver kept its old record, so the read after the refusal replaces the typed 77
        // with 42.
        r.wire.answer("ANTPAR", "ANT,PAR", "1.5,ABC,3,42");
        QCOMPARE(antenna->serialNum(), QStringLiteral("42"));
    }

    void antennaValueRefused_data()
    {
        QTest::addColumn<QString>("descriptor");

        // The record is itself separated by commas, so "AB,C" would arrive as descriptor AB and
        // push C into the setup id's place.
        QTest::newRow("comma") << QStringLiteral("AB,C");
        QTest::newRow("line feed") << QStringLiteral("ABC\n$X$SET,RESET");
        // 0x7f is the control character above the printable ASCII range, so a check for codes
        // below the space would miss it.
        QTest::newRow("control character") << QStringLiteral("A") + QChar(0x7f);
        QTest::newRow("outside Latin-1") << QStringLiteral("Антенна");
    }

    void antennaValueRefused()
    {
        QFETCH(QString, descriptor);
        Receiver r;
        auto* antenna = r.model.antenna();
        emit antenna->update();
        r.wire.answer("ANTPAR", "ANT,PAR", "1.5,ABC,3,42");
        r.hub.clear();
        QSignalSpy shown(antenna, &razero::model::params::Antenna::descriptorChanged);
        antenna->setDescriptor(descriptor);
        QVERIFY(r.hub.sent().isEmpty());
        QCOMPARE(r.hub.errors().size(), 1);

        // The refused text is not kept: the view shows the receiver's again
        // and the next edit goes out with it.
        QCOMPARE(antenna->descriptor(), QStringLiteral("ABC"));
        // This is a lower bound, so further notifications are allowed. A view bound to the
        // descriptor needs one after the text is put back, or it would go on showing the refused
        // one.
        QVERIFY(shown.count() >= 2);
        antenna->setHeight(2.25);
        QCOMPARE(r.hub.sent(), (QByteArrayList{ "$ANTPAR$SET,ANT,PAR,2.250000,ABC,3,42\r\n" }));
    }

    // What the views do from QML: a JS number into the qsizetype setup id, a
    // double height, the rover's auto_ signal and the sections' paging.
    void fromQml()
    {
        Receiver r;
        emit r.model.antenna()->update();
        r.wire.answer("ANTPAR", "ANT,PAR", "1.5,ABC,3,42");
        r.hub.clear();
        // Declared after r, so the engine is destroyed before the model that its context points
        // to; the context property does not take ownership.
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("params"), &r.model);
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQml
QtObject {
    property int setupId: params.antenna.setupId
    Component.onCompleted: {
        params.antenna.setupId = 7
        params.antenna.height = 2.5
        params.rover.auto_()
        params.satellites.update()
    }
}
)",
                          QUrl());
        // The caller owns the created object. As the last one declared, it is destroyed before its
        // component and engine.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));

        // The binding first read 3 from the record. It shows 7 only if the setter's change signal
        // reaches QML.
        QCOMPARE(root->property("setupId").toInt(), 7);
        // Each edit writes the record as it stands at that moment, without waiting for a verdict:
        // the first line still has height 1.5, the second already has setup id 7.
        QCOMPARE(r.hub.sent(), (QByteArrayList{ "$ANTPAR$SET,ANT,PAR,1.500000,ABC,7,42\r\n",
                                                "$ANTPAR$SET,ANT,PAR,2.500000,ABC,7,42\r\n",
                                                "$Spm$SET,SPM,AUTO\r\n", "$Rtm$GET,RTM\r\n" }));
    }
};

// Runs on a QCoreApplication without a display, which is enough because the QML used here imports
// only QtQml. The moc include after it is needed since the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TstParamsPositioning)
#include "tst_params_positioning.moc"
