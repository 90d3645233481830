/*
 * Checks how NMEA text is framed with its checksum and how its coordinates become signed degrees
 * and display text. A slot ending in _data fills a table, and the slot of the same name then runs
 * once per row; the other slots play a single scenario. The number of debug lines a conversion
 * writes is checked as well, so that empty input stays silent. The utils::Coord tests call one
 * object several times in a row, because its answer depends on the value, hemisphere and text the
 * call before left in it.
 */
#include "nmea/data/helper/Coord.h"
#include "nmea/protocol/parser/message/Helper.h"
#include "utils/Coord.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

using nmea::data::helper::Coord;
using nmea::protocol::parser::message::Helper;
using HemiType = utils::Coord::Hemi::Type;
using Period = receiver::data::tools::ntrip::client::server::input::Nmea::Period;

namespace {

// Counts the debug lines written while it lives.
class DebugLines
{
public:
    // The count is shared by all instances and starts again at 0 here, so only one may live at a
    // time. Qt Test's own handler is out of action meanwhile, so QTest::ignoreMessage cannot be
    // combined with it.
    DebugLines() { s_count = 0; m_previous = qInstallMessageHandler(&DebugLines::handler); }
    ~DebugLines() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count; }

private:
    // Qt takes a plain function pointer, hence a static function and a static counter. The message
    // type is not looked at, and nothing is passed on to the previous handler.
    static void handler(QtMsgType, QMessageLogContext const&, QString const&) { ++s_count; }
    static inline int s_count = 0;
    QtMessageHandler m_previous;
};

} // namespace

class TestNmeaHelper : public QObject
{
    Q_OBJECT

private slots:
    void fullMsg_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("sentence");
        QTest::newRow("GGA") << QByteArray("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
                             << QByteArray("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
        // "1" ^ ";" is 0x0a: a leading zero, upper case.
        QTest::newRow("sum 0A") << QByteArray("1;") << QByteArray("$1;*0A\r\n");
        // "O" is 0x4f.
        QTest::newRow("sum 4F") << QByteArray("O") << QByteArray("$O*4F\r\n");
        // The checksum is the XOR of the bytes between "$" and "*". Over no bytes it is 0, still
        // written with two digits.
        QTest::newRow("empty body") << QByteArray() << QByteArray("$*00\r\n");
        // The byte has to enter the sum as unsigned: a sign-extended 0xfa would give more than two
        // digits.
        QTest::newRow("high bytes") << QByteArray("\xfa") << QByteArray("$\xfa*FA\r\n");
    }

    void fullMsg()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, sentence);
        QCOMPARE(Helper::fullMsg(body), sentence);
    }

    void periodToMs_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("complains");
        QTest::newRow("once is due at once") << 0 << 1 << false;
        QTest::newRow("every second") << 1 << 1000 << false;
        QTest::newRow("every 5 seconds") << 2 << 5000 << false;
        // A value outside 0 to 2 falls back to the 5000 ms of period 2, but says so in a debug
        // line.
        QTest::newRow("unknown") << 3 << 5000 << true;
        QTest::newRow("negative") << -1 << 5000 << true;
    }

    void periodToMs()
    {
        QFETCH(int, period);
        QFETCH(int, ms);
        QFETCH(bool, complains);
        // This has to be set up before the call. If the message then fails to come, the test
        // fails.
        if (complains)
            QTest::ignoreMessage(QtDebugMsg, "unexpected error");
        QCOMPARE(int(Helper::periodToMs(static_cast<Period>(period))), ms);
    }

    void decDeg_data()
    {
        QTest::addColumn<QByteArray>("coord");
        QTest::addColumn<QByteArray>("hemi");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("debugLines");
        // The two digits before the point and all after it are minutes, what stands before them is
        // degrees: 48 + 7.038 / 60 = 48.1173.
        QTest::newRow("north") << QByteArray("4807.038") << QByteArray("N") << 48.1173 << 0;
        // Three digits of degrees here: 011 + 31 / 60 = 11.5167. The split is counted back from
        // the point, so latitude and longitude need no separate handling.
        QTest::newRow("east") << QByteArray("01131.000") << QByteArray("E") << 11.516666666666667 << 0;
        QTest::newRow("west") << QByteArray("01131.000") << QByteArray("W") << -11.516666666666667 << 0;
        QTest::newRow("south") << QByteArray("3354.000") << QByteArray("S") << -33.9 << 0;
        QTest::newRow("no hemisphere is positive") << QByteArray("4807.038") << QByteArray() << 48.1173 << 0;
        // Three digits cannot hold degrees and two digits of minutes. The result is 0 with a debug
        // line, while the empty text of the next row gives 0 silently.
        QTest::newRow("too short") << QByteArray("480") << QByteArray("N") << 0.0 << 1;
        QTest::newRow("empty") << QByteArray() << QByteArray("N") << 0.0 << 0;
        QTest::newRow("whole minutes") << QByteArray("4807") << QByteArray("N") << 48 + 7 / 60.0 << 0;
        // "x8" is no number and counts as 0 without a debug line; the minutes are still used,
        // 7.038 / 60 = 0.1173.
        QTest::newRow("broken degrees count as 0") << QByteArray("x807.038") << QByteArray("N") << 7.038 / 60 << 0;
        // The unknown letter costs one debug line and then acts like a missing hemisphere, so the
        // value stays positive instead of turning south.
        QTest::newRow("lower-case hemisphere") << QByteArray("4807.038") << QByteArray("s") << 48.1173 << 1;
    }

    void decDeg()
    {
        QFETCH(QByteArray, coord);
        QFETCH(QByteArray, hemi);
        QFETCH(double, expected);
        QFETCH(int, debugLines);
        // Has to exist before the conversion runs, or its debug lines would be missed.
        DebugLines lines;
        auto const value = Coord::decDeg(QByteArrayView(coord), QByteArrayView(hemi));
        QVERIFY(value.has_value());
        // 17 significant digits tell any two doubles apart, so a failure shows the exact value.
        QVERIFY2(std::abs(*value - expected) < 1e-12, qPrintable(QString::number(*value, 'g', 17)));
        QCOMPARE(lines.count(), debugLines);
    }

    void hemiType_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("debugLines");
        QTest::newRow("N") << QByteArray("N") << int(HemiType::North) << 0;
        QTest::newRow("S") << QByteArray("S") << int(HemiType::South) << 0;
        QTest::newRow("E") << QByteArray("E") << int(HemiType::East) << 0;
        QTest::newRow("W") << QByteArray("W") << int(HemiType::West) << 0;
        QTest::newRow("empty") << QByteArray() << int(HemiType::None) << 0;
        QTest::newRow("lower case") << QByteArray("n") << int(HemiType::None) << 1;
        // The whole text has to match; a valid first letter is not enough.
        QTest::newRow("two letters") << QByteArray("NS") << int(HemiType::None) << 1;
    }

    void hemiType()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, type);
        QFETCH(int, debugLines);
        DebugLines lines;
        QCOMPARE(int(Coord::hemiType(QByteArrayView(text))), type);
        QCOMPARE(lines.count(), debugLines);
    }

    void hemiTypeFunctions()
    {
        using Hemi = utils::Coord::Hemi;
        QCOMPARE(Hemi::lat(true), HemiType::North);
        QCOMPARE(Hemi::lat(false), HemiType::South);
        QCOMPARE(Hemi::lon(true), HemiType::East);
        QCOMPARE(Hemi::lon(false), HemiType::West);
    }

    void coordBuildsOnceAndCaches()
    {
        using Hemi = utils::Coord::Hemi;
        utils::Coord c;
        QCOMPARE(c.hemi.type, HemiType::None);
        // The flag starts out set. It is what forces the first build below, where the value 0.0
        // alone might look unchanged.
        QVERIFY(c.hemi.changed);
        QCOMPARE(c.eps, 1e-8);

        // A fresh coordinate always builds, even for the value 0.
        QString const zero = c.coord(&Hemi::updateLat, 0.0, false);
        QCOMPARE(zero, utils::Format::geo(0, 0, 0.0, "N"));
        QCOMPARE(c.hemi.type, HemiType::North);

        QString const first = c.coord(&Hemi::updateLat, 48.1173, false);
        // 0.1173 degrees are 7.038 minutes, and 0.038 minutes are 2.28 seconds.
        QCOMPARE(first, utils::Format::geo(48, 7, 2.28, "N"));
        QCOMPARE(c.last, 48.1173);
        // The call for 0.0 had already chosen north, so this one changes no hemisphere.
        QVERIFY(!c.hemi.changed);

        // Within eps and the same hemisphere: the cached text and value.
        c.text = "cached";
        // 5e-9 lies below the eps of 1e-8, so the planted text comes back. The stored value stays
        // where the text was built; if it moved along, many small steps could drift away
        // unnoticed.
        QCOMPARE(c.coord(&Hemi::updateLat, 48.1173 + 5e-9, false), QString("cached"));
        QCOMPARE(c.last, 48.1173);

        // Beyond eps: rebuilt.
        QCOMPARE(c.coord(&Hemi::updateLat, 48.1173 + 1e-6, false).isEmpty(), false);
        QVERIFY(c.text != "cached");

        // Another hemisphere rebuilds at once and changes the letter.
        c.text = "cached";
        // 1e-6 degrees are 0.0036 seconds (1e-6 * 3600), which is the amount added to 2.28.
        QCOMPARE(c.coord(&Hemi::updateLat, -48.1173 - 1e-6, false), utils::Format::geo(48, 7, 2.28 + 0.0036, "S"));
        QVERIFY(c.hemi.changed);
        QCOMPARE(c.hemi.letter, QString("S"));
    }

    // A value no coordinate has gives no text, whatever came before; the
    // next real one is built again.
    void coordBeyondTheEarth_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("radians");
        // Converting a double that an int cannot hold is undefined in C++, so the range has to be
        // tested before degrees are cut to whole numbers.
        QTest::newRow("beyond an int") << 1e20 << false;
        QTest::newRow("below an int") << -1e20 << false;
        QTest::newRow("just beyond 180") << 180.001 << false;
        // 3.2 radians are about 183.3 degrees: the limit applies after the conversion to degrees.
        QTest::newRow("radians beyond 180") << 3.2 << true;
        QTest::newRow("infinite") << qInf() << false;
        // NaN compares false with everything, so a plain "greater than 180" lets it through.
        QTest::newRow("not a number") << qQNaN() << false;
    }
    void coordBeyondTheEarth()
    {
        QFETCH(double, value);
        QFETCH(bool, radians);
        using Hemi = utils::Coord::Hemi;
        utils::Coord c;
        QString const text = c.coord(&Hemi::updateLon, 48.1173, false);
        QCOMPARE(c.coord(&Hemi::updateLon, value, radians), QString());
        // The same value as before the bad one. If the bad call emptied the text but left the old
        // value as the last one, this would find "no change" and return the empty text.
        QCOMPARE(c.coord(&Hemi::updateLon, 48.1173, false), text);
        // The limit itself is still a coordinate.
        QCOMPARE(c.coord(&Hemi::updateLon, -180.0, false), utils::Format::geo(180, 0, 0.0, "W"));
    }

    void coordOfLongitudeInRadians()
    {
        using Hemi = utils::Coord::Hemi;
        utils::Coord c;
        QString const text = c.coord(&Hemi::updateLon, -M_PI / 4, true);
        QCOMPARE(c.hemi.type, HemiType::West);
        // The stored value is in signed degrees even when the input came in radians.
        QVERIFY(std::abs(c.last + 45) < 1e-12);
        QCOMPARE(text, utils::Format::geo(45, 0, 0.0, "W"));
        utils::Coord zero;
        zero.coord(&Hemi::updateLon, 0.0, false);
        QCOMPARE(zero.hemi.letter, QString("E"));
    }
};

// No application object is created, as nothing here needs an event loop. The include below brings
// in the moc output, needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestNmeaHelper)
#include "tst_nmea_helper.moc"
