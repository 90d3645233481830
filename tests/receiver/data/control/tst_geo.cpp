/*
 * Replays short edit scripts on a fresh Lat or Lon through IGeo and compares the resulting decimal
 * degrees, their split into degree, minute and second, and the error code. The rows fix one
 * contract: a refused edit keeps the previous value and sets a code, an accepted edit resets the
 * code to 0. Code 1 means a result beyond the bound or not finite; 2, 3 and 4 mean a degree,
 * minute or second outside its own range. The split parts carry no sign, which shows in the
 * decimal value and in ne().
 */
#include "receiver/data/control/position/Lat.h"
#include "receiver/data/control/position/Lon.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using receiver::data::control::position::IGeo;
using receiver::data::control::position::Lat;
using receiver::data::control::position::Lon;

namespace {

// Runs a sequence of edits written as "u:-33.5" (update), "d:90" (setDeg),
// "m:30" (setMin), "s:20.5" (setSec), "h:1" / "h:0" (setHemi); "nan", "inf"
// and "-inf" stand for the special numbers.
double number(QString const& text)
{
    if (text == "nan")
        return std::numeric_limits<double>::quiet_NaN();
    if (text == "inf")
        return std::numeric_limits<double>::infinity();
    if (text == "-inf")
        return -std::numeric_limits<double>::infinity();
    // Text that is no number gives 0.0 here, so a mistyped row would edit with zero.
    return text.toDouble();
}

// Edits build on one another, since the object is not reset between them. Each needs its letter,
// one separator and then the argument, which starts at index 2.
void run(IGeo& geo, QStringList const& ops)
{
    for (QString const& op : ops) {
        QString const arg = op.mid(2);
        switch (op.at(0).toLatin1()) {
        case 'u': geo.update(number(arg)); break;
        case 'd': geo.setDeg(arg.toInt()); break;
        case 'm': geo.setMin(arg.toInt()); break;
        case 's': geo.setSec(number(arg)); break;
        case 'h': geo.setHemi(arg == "1"); break;
        // QFAIL marks the test as failed but returns from this helper alone; the caller carries
        // on.
        default: QFAIL("unknown edit");
        }
    }
}

} // namespace

class TestGeo : public QObject
{
    Q_OBJECT

private slots:
    void bounds();
    void edits_data();
    void edits();
};

void TestGeo::bounds()
{
    Lat lat;
    Lon lon;
    QCOMPARE(lat.maxBound(), 90.0);
    QCOMPARE(lon.maxBound(), 180.0);
    QCOMPARE(lat.decDeg(), 0.0);
    QVERIFY(lat.noError());
    // Zero counts as the positive hemisphere.
    QVERIFY(lat.ne());
}

void TestGeo::edits_data()
{
    QTest::addColumn<bool>("latitude");
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<double>("decDeg");
    QTest::addColumn<int>("deg");
    QTest::addColumn<int>("min");
    QTest::addColumn<double>("sec");
    QTest::addColumn<int>("error");

    QTest::newRow("south latitude") << true << QStringList{"u:-33.5"} << -33.5 << 33 << 30 << 0.0 << 0;
    // 0.5125 degrees is 30.75 minutes, and 0.75 minutes is 45 seconds.
    QTest::newRow("minutes and seconds") << true << QStringList{"u:12.5125"} << 12.5125 << 12 << 30 << 45.0 << 0;
    // A tiny excess is accepted and kept: 0.00000000005 degrees is 0.00000018 seconds. The next
    // row shows that 0.001 degrees is too much.
    QTest::newRow("just past the bound") << true << QStringList{"u:90.00000000005"}
                                         << 90.00000000005 << 90 << 0 << 0.00000018 << 0;
    QTest::newRow("beyond the bound") << true << QStringList{"u:10", "u:90.001"} << 10.0 << 10 << 0 << 0.0 << 1;
    QTest::newRow("not a number") << true << QStringList{"u:10", "u:nan"} << 10.0 << 10 << 0 << 0.0 << 1;
    QTest::newRow("infinity") << false << QStringList{"u:10", "u:inf"} << 10.0 << 10 << 0 << 0.0 << 1;
    QTest::newRow("minus infinity") << false << QStringList{"u:10", "u:-inf"} << 10.0 << 10 << 0 << 0.0 << 1;
    // Reaching the bound drops minutes and seconds. Kept, 15 minutes and 20 seconds would make
    // about 90.2556, beyond the bound.
    QTest::newRow("degree at the bound, north")
        << true << QStringList{"d:10", "m:15", "s:20", "d:90"} << 90.0 << 90 << 0 << 0.0 << 0;
    // The bound applies to the magnitude, so the south side ends at -90 and loses its 30 minutes
    // in the same way.
    QTest::newRow("degree at the bound, south")
        << true << QStringList{"u:-10.5", "d:90"} << -90.0 << 90 << 0 << 0.0 << 0;
    // Code 1 and not 3: the minute is within its own range, but 90 degrees and 1 minute is about
    // 90.0167.
    QTest::newRow("minute at the bound") << true << QStringList{"d:90", "m:1"} << 90.0 << 90 << 0 << 0.0 << 1;
    QTest::newRow("second at the bound") << true << QStringList{"d:90", "s:0.5"} << 90.0 << 90 << 0 << 0.0 << 1;
    QTest::newRow("zero second at the bound") << true << QStringList{"d:90", "s:0"} << 90.0 << 90 << 0 << 0.0 << 0;
    QTest::newRow("longitude degree 181") << false << QStringList{"d:181"} << 0.0 << 0 << 0 << 0.0 << 2;
    QTest::newRow("longitude degree 180") << false << QStringList{"d:180"} << 180.0 << 180 << 0 << 0.0 << 0;
    QTest::newRow("negative degree") << false << QStringList{"d:-1"} << 0.0 << 0 << 0 << 0.0 << 2;
    QTest::newRow("latitude degree 91") << true << QStringList{"d:91"} << 0.0 << 0 << 0 << 0.0 << 2;
    QTest::newRow("minute 60") << true << QStringList{"d:10", "m:60"} << 10.0 << 10 << 0 << 0.0 << 3;
    QTest::newRow("minute -1") << true << QStringList{"d:10", "m:-1"} << 10.0 << 10 << 0 << 0.0 << 3;
    QTest::newRow("second 60") << true << QStringList{"d:10", "s:60.0"} << 10.0 << 10 << 0 << 0.0 << 4;
    QTest::newRow("second negative") << true << QStringList{"d:10", "s:-0.1"} << 10.0 << 10 << 0 << 0.0 << 4;
    // A second that is not finite gives 1, while a finite one out of range gives 4.
    QTest::newRow("second not a number") << true << QStringList{"d:10", "s:nan"} << 10.0 << 10 << 0 << 0.0 << 1;
    QTest::newRow("second infinite") << true << QStringList{"d:10", "s:inf"} << 10.0 << 10 << 0 << 0.0 << 1;
    QTest::newRow("second 59.999") << true << QStringList{"d:10", "s:59.999"}
                                   << 10.0 + 59.999 / 3600 << 10 << 0 << 59.999 << 0;
    // Minutes count in fractions of a degree, not in whole degrees.
    QTest::newRow("minutes in floating point") << true << QStringList{"d:10", "m:30"} << 10.5 << 10 << 30 << 0.0 << 0;
    // The new minute replaces the old 15, giving 10.5, and the sign from the update stays.
    QTest::newRow("edit keeps the hemisphere") << false << QStringList{"u:-10.25", "m:30"} << -10.5 << 10 << 30 << 0.0 << 0;
    // The refused 60 leaves 10 degrees, and then 6 minutes add 0.1.
    QTest::newRow("accepted edit clears the error")
        << true << QStringList{"d:10", "m:60", "m:6"} << 10.1 << 10 << 6 << 0.0 << 0;
    QTest::newRow("accepted update clears the error")
        << true << QStringList{"u:nan", "u:1.5"} << 1.5 << 1 << 30 << 0.0 << 0;
    QTest::newRow("hemisphere south") << false << QStringList{"u:20", "h:0"} << -20.0 << 20 << 0 << 0.0 << 0;
    QTest::newRow("hemisphere north") << true << QStringList{"u:-20", "h:1"} << 20.0 << 20 << 0 << 0.0 << 0;
    // Zero can't be turned south: edits() still expects ne() to be true here.
    QTest::newRow("hemisphere of zero") << true << QStringList{"h:0"} << 0.0 << 0 << 0 << 0.0 << 0;
    // setHemi() resets the code left by the refused degree even though the value stays 0.
    QTest::newRow("hemisphere clears the error") << true << QStringList{"d:99", "h:1"} << 0.0 << 0 << 0 << 0.0 << 0;
}

void TestGeo::edits()
{
    QFETCH(bool, latitude);
    QFETCH(QStringList, ops);
    QFETCH(double, decDeg);
    QFETCH(int, deg);
    QFETCH(int, min);
    QFETCH(double, sec);
    QFETCH(int, error);

    std::unique_ptr<IGeo> geo;
    if (latitude)
        geo = std::make_unique<Lat>();
    else
        geo = std::make_unique<Lon>();
    run(*geo, ops);

    // A fixed tolerance is used because QCOMPARE on doubles is relative and suits expected values
    // of zero badly. The message prints 17 digits so that a tiny difference is visible.
    QVERIFY2(std::fabs(geo->decDeg() - decDeg) < 1e-9, QByteArray::number(geo->decDeg(), 'g', 17));
    QCOMPARE(geo->deg(), deg);
    QCOMPARE(geo->min(), min);
    QVERIFY2(std::fabs(geo->sec() - sec) < 1e-6, QByteArray::number(geo->sec(), 'g', 17));
    QCOMPARE(geo->error(), error);
    QCOMPARE(geo->noError(), error == 0);
    // The hemisphere must agree with the sign of the decimal value in each row, with zero on the
    // positive side.
    QCOMPARE(geo->ne(), geo->decDeg() >= 0.0);
}

QTEST_GUILESS_MAIN(TestGeo)
#include "tst_geo.moc"
