/*
 * Feeds sentence bodies, without "$" and checksum, to the message parsers and checks the display
 * texts and numbers they yield. The parsers for single sentences are wrapped into one common
 * shape, so that the same table-driven tests can run over them: init gives the titles, parse the
 * values, idle empties the values and clear empties both. GSA is tested apart, because it gathers
 * several sentences and shows them only at update. The numbers of a GGA sentence are read through
 * two independent classes that have to agree.
 */
#include "nmea/data/dist_to_last/process/Response.h"
#include "nmea/protocol/parser/message/gpgga/Response.h"
#include "nmea/protocol/parser/message/gpgst/Response.h"
#include "nmea/protocol/parser/message/gpmhu/Response.h"
#include "nmea/protocol/parser/message/gpmmb/Response.h"
#include "nmea/protocol/parser/message/gpmta/Response.h"
#include "nmea/protocol/parser/message/gpths/Response.h"
#include "nmea/protocol/parser/message/gpvtg/Response.h"
#include "nmea/protocol/parser/message/gpzda/Response.h"
#include "nmea/protocol/parser/message/gsa/Data.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace message = nmea::protocol::parser::message;
using utils::data::control::IString;

namespace {

// Matches any debug line containing this word, so the tests do not depend on the rest of the
// message.
QRegularExpression const unexpected(QStringLiteral("unexpected"));

// Every single-sentence parser seen the same way: its response and its texts.
struct Sentence
{
    // Type-erased, since the response classes differ and share only the IResponse interface.
    std::function<receiver::data::control::message::IResponse&()> response;
    std::function<QList<IString*>()> texts;
};

// Both lambdas hold the shared pointer, so the response lives as long as the Sentence or a copy of
// it, and the text pointers stay valid that long. The getters have to return references, as their
// address is taken. Their order is the order of the texts in values() and names().
template <typename R, typename... Getters>
Sentence sentence(std::shared_ptr<R> r, Getters... getters)
{
    return {[r]() -> receiver::data::control::message::IResponse& { return *r; },
            [r, getters...]() { return QList<IString*>{&((*r).*getters)()...}; }};
}

QStringList values(Sentence const& s)
{
    QStringList out;
    for (auto* text : s.texts())
        out.append(text->value());
    return out;
}

QStringList names(Sentence const& s)
{
    QStringList out;
    for (auto* text : s.texts())
        out.append(text->name());
    return out;
}

// Each call creates a fresh response, so no state passes from one row to the next. The getter
// order chosen here is the order the "expected" lists of the tables rely on.
Sentence make(QString const& kind)
{
    if (kind == "GGA") {
        using R = message::gpgga::Response;
        return sentence(std::make_shared<R>(), &R::lat, &R::lon, &R::height, &R::solution, &R::age, &R::refId);
    }
    if (kind == "GST") {
        using R = message::gpgst::Response;
        return sentence(std::make_shared<R>(), &R::rms);
    }
    if (kind == "VTG") {
        using R = message::gpvtg::Response;
        return sentence(std::make_shared<R>(), &R::azimuth, &R::velocity);
    }
    if (kind == "THS") {
        using R = message::gpths::Response;
        return sentence(std::make_shared<R>(), &R::value);
    }
    if (kind == "ZDA") {
        using R = message::gpzda::Response;
        return sentence(std::make_shared<R>(), &R::time, &R::date);
    }
    if (kind == "MMB") {
        using R = message::gpmmb::Response;
        return sentence(std::make_shared<R>(), &R::pressure);
    }
    if (kind == "MTA") {
        using R = message::gpmta::Response;
        return sentence(std::make_shared<R>(), &R::air);
    }
    using R = message::gpmhu::Response;
    // Reached for "MHU", but also for any kind not listed above, so a mistyped kind in a table is
    // tested as MHU.
    return sentence(std::make_shared<R>(), &R::relative);
}

} // namespace

class TestNmeaMessages : public QObject
{
    Q_OBJECT

private slots:
    void sentenceTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected");

        // The height is altitude plus geoid separation, 545.4 + 46.9 = 592.3, shown with three
        // decimals. Age and reference id are empty in the sentence and stay empty.
        QTest::newRow("GGA standalone") << "GGA"
            << QByteArray("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
            << QStringList{"?N", "?E", "592.300", "Standalone", "", ""};
        // 61.7 + 55.2 = 116.9. The reference id is passed on as text, so its leading zeros
        // survive.
        QTest::newRow("GGA fixed RTK") << "GGA"
            << QByteArray("GPGGA,092750.000,5321.6802,N,00630.3372,W,4,12,0.63,61.7,M,55.2,M,1.0,0001")
            << QStringList{"?N", "?W", "116.900", "Fix", "1.0", "0001"};
        // The geoid separation is empty and counts as 0, which leaves the height at 10.
        QTest::newRow("GGA float, south") << "GGA"
            << QByteArray("GPGGA,000001,3354.000,S,01830.000,E,5,9,1.1,10.0,M,,M,2.4,12")
            << QStringList{"?S", "?E", "10.000", "Float", "2.4", "12"};
        // Degrees no coordinate has (and no int holds) show no text.
        QTest::newRow("GGA beyond any coordinate") << "GGA"
            << QByteArray("GPGGA,123519,0099999999999999999999999.0,N,000-1e300,W,1,08,0.9,545.4,M,46.9,M,,")
            << QStringList{"", "", "592.300", "Standalone", "", ""};
        // Qt's conversions accept "nan" and "inf" as numbers, so a successful conversion does not
        // yet mean a usable coordinate. The other texts of the sentence are still shown.
        QTest::newRow("GGA not a number") << "GGA"
            << QByteArray("GPGGA,123519,00nan,N,000inf,E,1,08,0.9,545.4,M,46.9,M,,")
            << QStringList{"", "", "592.300", "Standalone", "", ""};
        // Quality 0 is an answer of its own and gets a text, unlike the empty fields around it.
        QTest::newRow("GGA without fix") << "GGA" << QByteArray("GPGGA,,,,,,0,00,99.99,,,,,,")
            << QStringList{"", "", "", "No solution", "", ""};
        // sqrt(0.023² + 0.020²) is 0.0305, cut to 0.030 by the three decimals; the second number
        // is the last field as it stands.
        QTest::newRow("GST") << "GST" << QByteArray("GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031")
            << QStringList{"0.030 / 0.031"};
        QTest::newRow("GST without errors") << "GST" << QByteArray("GPGST,172814.0,,,,,,,")
            << QStringList{""};
        // The angle loses its leading zero, and the speed is taken from the km/h field. This
        // sentence has no mode field at the end and still counts as valid.
        QTest::newRow("VTG") << "VTG" << QByteArray("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K")
            << QStringList{"54.7", "10.20"};
        // With the km/h field empty the knots are converted: 10.0 * 1.852 = 18.52.
        QTest::newRow("VTG speed in knots only") << "VTG" << QByteArray("GPVTG,054.7,T,,M,010.0,N,,K,A")
            << QStringList{"54.7", "18.52"};
        // The mode N at the end outweighs the numbers, which are all present, and blanks both
        // texts.
        QTest::newRow("VTG not valid") << "VTG" << QByteArray("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,N")
            << QStringList{"", ""};
        QTest::newRow("VTG empty") << "VTG" << QByteArray("GPVTG,,T,,M,,N,,K,N") << QStringList{"", ""};
        QTest::newRow("THS") << "THS" << QByteArray("GPTHS,77.52,E") << QStringList{"77.52"};
        // The same heading as in the row above; only the status letter V makes it disappear.
        QTest::newRow("THS not valid") << "THS" << QByteArray("GPTHS,77.52,V") << QStringList{""};
        QTest::newRow("THS empty") << "THS" << QByteArray("GPTHS,,V") << QStringList{""};
        // Day, month and year come as separate fields and are turned into year-month-day; the
        // fraction of the second is dropped.
        QTest::newRow("ZDA") << "ZDA" << QByteArray("GPZDA,201530.00,04,07,2002,00,00")
            << QStringList{"20:15:30", "2002-07-04"};
        QTest::newRow("ZDA empty") << "ZDA" << QByteArray("GPZDA,,,,,,") << QStringList{"", ""};
        // Hour 25 and 31 February are both plain numbers, so they have to be caught by checking
        // the time and the date as a whole.
        QTest::newRow("ZDA impossible date") << "ZDA" << QByteArray("GPZDA,251530,31,02,2002,00,00")
            << QStringList{"", ""};
        // The text is in mm of mercury. Bars win when both are given: 1.0193 * 750.06 = 764.54,
        // while the inches would round to 764.6.
        QTest::newRow("MMB in bars") << "MMB" << QByteArray("GPMMB,30.1008,I,1.0193,B") << QStringList{"764.5"};
        // The fallback when bars are missing: 30.1008 * 25.4 = 764.56.
        QTest::newRow("MMB in inches") << "MMB" << QByteArray("GPMMB,30.1008,I,,B") << QStringList{"764.6"};
        QTest::newRow("MMB empty") << "MMB" << QByteArray("GPMMB,,I,,B") << QStringList{""};
        QTest::newRow("MTA") << "MTA" << QByteArray("GPMTA,-3.26,C") << QStringList{"-3.3"};
        QTest::newRow("MTA empty") << "MTA" << QByteArray("GPMTA,,C") << QStringList{""};
        QTest::newRow("MHU") << "MHU" << QByteArray("GPMHU,45.2,8.1,12.0,C") << QStringList{"45.2"};
        QTest::newRow("MHU empty") << "MHU" << QByteArray("GPMHU,,,,C") << QStringList{""};
    }

    // "?X" stands for a coordinate text ending in the hemisphere letter X.
    void sentenceTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        Sentence const s = make(kind);
        // Without init the titles would be empty and the name check at the end would fail.
        s.response().init();
        s.response().parse(body);
        QStringList const got = values(s);
        // Guards the loop, which indexes both lists with the same counter.
        QCOMPARE(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            if (expected[i].startsWith('?')) {
                // For "?N" mid(1) is "N". The size check rules out a text that is only the letter.
                QVERIFY2(got[i].size() > 1 && got[i].endsWith(expected[i].mid(1)), qPrintable(got[i]));
                QVERIFY(got[i].contains(QRegularExpression("\\d")));
            } else {
                QCOMPARE(got[i], expected[i]);
            }
        }
        for (auto const& name : names(s))
            QVERIFY(!name.isEmpty());
    }

    void lifecycleOfTheTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("body");
        // The only row here that leaves texts empty after parsing (age and reference id), which is
        // why the test makes exceptions for GGA.
        QTest::newRow("GGA") << "GGA" << QByteArray("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
        QTest::newRow("GST") << "GST" << QByteArray("GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031");
        QTest::newRow("VTG") << "VTG" << QByteArray("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K");
        QTest::newRow("THS") << "THS" << QByteArray("GPTHS,77.52,E");
        QTest::newRow("ZDA") << "ZDA" << QByteArray("GPZDA,201530.00,04,07,2002,00,00");
        QTest::newRow("MMB") << "MMB" << QByteArray("GPMMB,30.1008,I,1.0193,B");
        QTest::newRow("MTA") << "MTA" << QByteArray("GPMTA,23.5,C");
        QTest::newRow("MHU") << "MHU" << QByteArray("GPMHU,45.2,,,C");
    }

    // init gives titles, parse values; silence empties the values only, a
    // clear everything; a broken sentence changes nothing.
    void lifecycleOfTheTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        Sentence const s = make(kind);
        auto const empty = QStringList(s.texts().size(), QString());

        QCOMPARE(names(s), empty);
        s.response().init();
        QStringList const titles = names(s);
        QVERIFY(!titles.contains(QString()));
        QCOMPARE(values(s), empty);

        s.response().parse(body);
        QStringList const parsed = values(s);
        // Each text has to be filled, or the later checks that it was emptied would prove nothing.
        QVERIFY(!parsed.contains(QString()) || kind == "GGA");
        QCOMPARE(names(s), titles);

        QTest::ignoreMessage(QtDebugMsg, unexpected);
        // The search starts behind the comma that follows the five-letter address, so it finds the
        // second comma. What is left is the address and one field, such as "GPGGA,123519".
        s.response().parse(body.left(body.indexOf(',', 6)));
        QCOMPARE(values(s), parsed);

        QTest::ignoreMessage(QtDebugMsg, unexpected);
        // Only the address is exchanged and the fields are complete, so the refusal has to come
        // from the address.
        s.response().parse("GPRMC" + body.mid(5));
        QCOMPARE(values(s), parsed);

        s.response().idle();
        QCOMPARE(values(s), empty);
        QCOMPARE(names(s), titles);
        // After idle the values count as changed. In GGA two texts were already empty before it.
        for (auto* text : s.texts())
            QVERIFY(text->valueChanged() || kind == "GGA");

        // The same body again, to show that idle does not stop the parser from accepting a
        // sentence.
        s.response().parse(body);
        QCOMPARE(values(s), parsed);
        s.response().clear();
        QCOMPARE(values(s), empty);
        QCOMPARE(names(s), empty);
    }

    void ggaNumbers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("altitude");
        QTest::addColumn<int>("quality");
        QTest::newRow("north east") << QByteArray("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
                                    << 48.1173 << 11.516666666666667 << 592.3 << 1;
        // 53 + 21.6802 / 60 = 53.361337, and 6 + 30.3372 / 60 = 6.50562, negative for west.
        QTest::newRow("north west") << QByteArray("GPGGA,092750.000,5321.6802,N,00630.3372,W,4,12,0.63,61.7,M,55.2,M,1.0,0001")
                                    << 53.36133666666667 << -6.50562 << 116.9 << 4;
        QTest::newRow("south, no geoid separation") << QByteArray("GPGGA,000001,3354.000,S,01830.000,E,5,9,1.1,10.0,M,,M,2.4,12")
                                                   << -33.9 << 18.5 << 10.0 << 5;
        QTest::newRow("no fix") << QByteArray("GPGGA,,,,,,0,00,99.99,,,,,,") << 0.0 << 0.0 << 0.0 << 0;
    }

    void ggaNumbers()
    {
        QFETCH(QByteArray, body);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, altitude);
        QFETCH(int, quality);

        // No init before parse: the numbers do not depend on the titles.
        message::gpgga::Response gga;
        gga.parse(body);
        QVERIFY(qAbs(gga.latitude() - latitude) < 1e-9);
        QVERIFY(qAbs(gga.longitude() - longitude) < 1e-9);
        QVERIFY(qAbs(gga.altitude() - altitude) < 1e-9);
        QCOMPARE(gga.quality(), quality);

        nmea::data::dist_to_last::process::Response last;
        last.parse(body);
        QVERIFY(qAbs(last.latitude() - latitude) < 1e-9);
        QVERIFY(qAbs(last.longitude() - longitude) < 1e-9);
        QVERIFY(qAbs(last.altitude() - altitude) < 1e-9);

        gga.clear();
        QCOMPARE(gga.latitude(), 0.0);
        QCOMPARE(gga.longitude(), 0.0);
        QCOMPARE(gga.altitude(), 0.0);
        // Cleared is -1, because 0 is a quality the receiver itself can report.
        QCOMPARE(gga.quality(), -1);
    }

    void distToLastSolutionAndBrokenSentence()
    {
        using Solution = receiver::data::tools::Solution;
        nmea::data::dist_to_last::process::Response r;
        QCOMPARE(r.solution(), Solution::NoSolution);
        QCOMPARE(r.latitude(), 0.0);

        // 0 is the one value meaning no solution. -1, the quality of a cleared GGA response, maps
        // to Other like any number not listed.
        QList<QPair<int, Solution::enum_t>> const table{{0, Solution::NoSolution}, {1, Solution::Standalone},
                                                         {2, Solution::Dgps},       {3, Solution::Other},
                                                         {4, Solution::Fix},        {5, Solution::Float},
                                                         {6, Solution::Other},      {-1, Solution::Other}};
        for (auto const& [quality, solution] : table)
            QCOMPARE(nmea::data::dist_to_last::process::Response::solutionOf(quality), solution);

        r.parse("GPGGA,092750.000,5321.6802,N,00630.3372,W,4,12,0.63,61.7,M,55.2,M,1.0,0001");
        QCOMPARE(r.solution(), Solution::Fix);
        QTest::ignoreMessage(QtDebugMsg, unexpected);
        // Cut short, with another latitude (54 degrees) that must not be taken over.
        r.parse("GPGGA,092750.000,5400.000,N");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no number"));
        // Complete, but the quality is empty. The 54 degrees must not show up here either: a
        // sentence is taken over whole or not at all, so the old solution and position remain
        // together.
        r.parse("GPGGA,092750.000,5400.000,N,00630.3372,W,,12,0.63,61.7,M,55.2,M,1.0,0001");
        QCOMPARE(r.solution(), Solution::Fix);
        QVERIFY(qAbs(r.latitude() - 53.36133666666667) < 1e-9);
        r.clear();
        QCOMPARE(r.solution(), Solution::NoSolution);
        QCOMPARE(r.latitude(), 0.0);
        QCOMPARE(r.altitude(), 0.0);
    }

    void gsaCollectsOnePeriod()
    {
        message::gsa::Data gsa;
        gsa.init();
        QStringList const titles{gsa.sats().name(), gsa.pdop().name(), gsa.hdop().name(), gsa.vdop().name()};
        QVERIFY(!titles.contains(QString()));

        // Nothing collected yet: nothing new.
        gsa.update();
        QCOMPARE(gsa.sats().value(), QString());

        // One period of a multi-system receiver, with other answers between.
        gsa.parse("GNGSA,A,3,05,13,15,18,20,23,24,,,,,,1.61,0.92,1.32,1", "GNGSA");
        gsa.parse("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", "GPGGA");
        gsa.parse("GNGSA,A,3,66,67,76,77,,,,,,,,,1.61,0.92,1.32,2", "GNGSA");
        gsa.parse("ANS,CMD,OK", "Spm");
        gsa.parse("GNGSA,A,3,05,13,,,,,,,,,,,1.60,0.90,1.30,1", "GNGSA"); // repeated satellites
        gsa.update();
        // Seven satellites from the first sentence and four from the second. 05 and 13 of the
        // third are known already, so the sum stays 11.
        QCOMPARE(gsa.sats().value(), QString("11"));
        // The dilutions are those of the last sentence of the period, 1.60 and not the earlier
        // 1.61.
        QCOMPARE(gsa.pdop().value(), QString("1.60"));
        QCOMPARE(gsa.hdop().value(), QString("0.90"));
        QCOMPARE(gsa.vdop().value(), QString("1.30"));

        // The next period starts afresh; older receivers tell the system by talker.
        gsa.parse("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1", "GPGSA");
        gsa.parse("GLGSA,A,3,65,66,,,,,,,,,,,2.5,1.3,2.1", "GLGSA");
        gsa.update();
        // Five satellites from GP and two from GL, with the empty fields between them skipped. Any
        // left over from the period before would raise the sum.
        QCOMPARE(gsa.sats().value(), QString("7"));
        QCOMPARE(gsa.pdop().value(), QString("2.50"));

        // A period without sentences leaves the texts.
        gsa.update();
        QCOMPARE(gsa.sats().value(), QString("7"));

        // Empty dilutions and no satellites while there is no fix.
        gsa.parse("GPGSA,A,1,,,,,,,,,,,,,,,", "GPGSA");
        gsa.update();
        // A sentence did come, so the text becomes "0"; with no sentence at all, as above, the old
        // text would have stayed.
        QCOMPARE(gsa.sats().value(), QString("0"));
        QCOMPARE(gsa.pdop().value(), QString());

        QTest::ignoreMessage(QtDebugMsg, unexpected);
        // The cut sentence lists one satellite, which must not be counted. The update after it
        // finds an empty period and leaves "0".
        gsa.parse("GPGSA,A,3,04", "GPGSA");
        gsa.update();
        QCOMPARE(gsa.sats().value(), QString("0"));

        gsa.parse("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1", "GPGSA");
        gsa.update();
        gsa.clear(IString::Value);
        QCOMPARE(gsa.sats().value(), QString());
        QCOMPARE(gsa.sats().name(), titles[0]);
        gsa.clear(IString::Both);
        QCOMPARE(gsa.vdop().name(), QString());
    }

    void gsaStartsAfreshAtInit()
    {
        message::gsa::Data gsa;
        gsa.parse("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1", "GPGSA");
        // Drops what was gathered before it, so the update has nothing to show and the text stays
        // empty.
        gsa.init();
        gsa.update();
        QCOMPARE(gsa.sats().value(), QString());
    }
};

QTEST_APPLESS_MAIN(TestNmeaMessages)
#include "tst_nmea_messages.moc"
