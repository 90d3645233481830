#include "nmea/protocol/Parser.h"
#include "nmea/protocol/parser/message/gsv/Data.h"
#include "nmea/protocol/parser/message/Helper.h"
#include "receiver/protocol/Collector.h"
#include "receiver/protocol/Core.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

using nmea::protocol::parser::message::Helper;
using nmea::protocol::parser::message::gsv::Data;
using utils::satellites::System;

namespace {

// Processor time the calling thread has used, in ns: what the reader's work
// costs, whatever else the machine runs meanwhile.
qint64 threadCpuNs()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1000000000 + used.tv_nsec;
}

// The sentences of a stream, through the real sentence parser, block by block.
QList<receiver::protocol::Collector::Item> sentences(QList<QByteArray> const& blocks)
{
    receiver::protocol::Collector results;
    receiver::protocol::Core core(std::make_unique<nmea::protocol::Parser>(), results);
    for (auto const& block : blocks)
        core.parse(block);
    return results.take();
}

// "GPS:5 el 40 az 83 snr 46" per satellite, in the reader's order.
QStringList read(Data const& data)
{
    QStringList out;
    for (auto const& s : data.satellites()) {
        auto const n = [](std::optional<int> v) { return v ? QString::number(*v) : QStringLiteral("-"); };
        out.append(QStringLiteral("%1:%2 el %3 az %4 snr %5")
                       .arg(static_cast<int>(s.system))
                       .arg(s.id)
                       .arg(n(s.elevation), n(s.azimuth), n(s.snr)));
    }
    return out;
}

QByteArray const gpsGroup = Helper::fullMsg("GPGSV,2,1,05,05,40,083,46,02,17,308,41,12,07,344,,14,22,228,45")
                            + Helper::fullMsg("GPGSV,2,2,05,29,00,000,00");
QByteArray const glonassGroup = Helper::fullMsg("GLGSV,1,1,02,65,35,290,38,74,10,050,");

// The n-th of a stream of one-sentence groups that runs through every
// two-letter talker, then again with the next signal: four satellites each.
QByteArray underNewTalker(int n)
{
    char const talker[] = {char('A' + n % 676 / 26), char('A' + n % 26), 0};
    int const signal = n / 676 % 16;
    QByteArray body = QByteArray(talker) + "GSV,1,1,04";
    for (int k = 0; k < 4; ++k)
        body += QStringLiteral(",%1,%2,%3,%4").arg((n * 4 + k) % 32 + 1).arg(n % 90).arg(n % 360).arg(30 + k).toLatin1();
    return body + ',' + QByteArray::number(signal, 16).toUpper();
}

// A reader holding every group it may keep, as one does that has read a
// while: one group of four satellites under each talker of the satellite
// systems, without a signal and with each signal, 32 numbers under each.
void fill(Data& data)
{
    for (QByteArray const talker : {"GP", "GL", "GA", "GB", "BD", "GQ", "QZ", "GI", "IR", "GN"}) {
        for (int signal = -1; signal < 16; ++signal) {
            QByteArray body = talker + "GSV,1,1,04";
            for (int k = 0; k < 4; ++k)
                body += QStringLiteral(",%1,40,83,%2").arg(((signal + 1) * 4 + k) % 32 + 1).arg(30 + k).toLatin1();
            if (signal >= 0)
                body += ',' + QByteArray::number(signal, 16).toUpper();
            data.parse(body, talker + "GSV");
        }
    }
}

} // namespace

class TestNmeaGsv : public QObject
{
    Q_OBJECT

private slots:
    void groupsThroughTheParserInAnySplit_data()
    {
        QTest::addColumn<int>("piece");
        QTest::newRow("whole") << 0;
        for (int n : {1, 2, 3, 7})
            QTest::newRow(qPrintable(QStringLiteral("%1-byte pieces").arg(n))) << n;
    }

    void groupsThroughTheParserInAnySplit()
    {
        QFETCH(int, piece);
        QByteArray const stream = gpsGroup + glonassGroup;
        QList<QByteArray> blocks;
        if (piece == 0)
            blocks.append(stream);
        else
            for (qsizetype i = 0; i < stream.size(); i += piece)
                blocks.append(stream.mid(i, piece));

        Data data;
        int finished = 0;
        for (auto const& [body, prefix] : sentences(blocks))
            finished += data.parse(body, prefix) ? 1 : 0;
        QCOMPARE(finished, 2);
        // By system, then by number; a first SNR of 0 is a reading of 0.
        QCOMPARE(read(data), (QStringList{"0:2 el 17 az 308 snr 41", "0:5 el 40 az 83 snr 46",
                                          "0:12 el 7 az 344 snr -", "0:14 el 22 az 228 snr 45",
                                          "0:29 el 0 az 0 snr 0", "1:65 el 35 az 290 snr 38",
                                          "1:74 el 10 az 50 snr -"}));
    }

    void badChecksumDropsTheSentenceAndItsGroup()
    {
        QByteArray broken = gpsGroup;
        // The first sentence's checksum no longer holds.
        qsizetype const star = broken.indexOf('*');
        broken[star + 1] = broken[star + 1] == '0' ? '1' : '0';
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("wrong checksum"));
        Data data;
        int finished = 0;
        for (auto const& [body, prefix] : sentences({broken + glonassGroup}))
            finished += data.parse(body, prefix) ? 1 : 0;
        // The second GPS sentence alone is no group; GLONASS stands.
        QCOMPARE(finished, 1);
        QCOMPARE(read(data), (QStringList{"1:65 el 35 az 290 snr 38", "1:74 el 10 az 50 snr -"}));
    }

    void groupReplacesItsSystemOnly()
    {
        Data data;
        for (auto const& [body, prefix] : sentences({gpsGroup, glonassGroup}))
            data.parse(body, prefix);
        // GPS now has one satellite in view, then none.
        for (auto const& [body, prefix] : sentences({Helper::fullMsg("GPGSV,1,1,01,07,80,120,50")}))
            QVERIFY(data.parse(body, prefix));
        QCOMPARE(read(data).size(), 3);
        for (auto const& [body, prefix] : sentences({Helper::fullMsg("GPGSV,1,1,00")}))
            QVERIFY(data.parse(body, prefix));
        QCOMPARE(read(data), (QStringList{"1:65 el 35 az 290 snr 38", "1:74 el 10 az 50 snr -"}));
        data.clear();
        QVERIFY(data.satellites().isEmpty());
    }

    void signalsOfOneSatelliteMerge()
    {
        // NMEA 4.10: one group per signal, the signal in the last field; the
        // strongest signal stands for the satellite.
        Data data;
        QVERIFY(data.parse("GAGSV,1,1,02,03,50,100,30,05,20,200,,1", "GAGSV"));
        QVERIFY(data.parse("GAGSV,1,1,02,03,50,100,42,05,20,200,33,7", "GAGSV"));
        QCOMPARE(read(data), (QStringList{"2:3 el 50 az 100 snr 42", "2:5 el 20 az 200 snr 33"}));
    }

    void malformedSentencesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no counts") << QByteArray("GPGSV,,,");
        QTest::newRow("number past total") << QByteArray("GPGSV,1,2,01,07,80,120,50");
        QTest::newRow("total zero") << QByteArray("GPGSV,0,0,00");
        QTest::newRow("second without first") << QByteArray("GPGSV,2,2,05,29,00,000,00");
    }

    void malformedSentencesChangeNothing()
    {
        QFETCH(QByteArray, body);
        Data data;
        QVERIFY(data.parse("GLGSV,1,1,01,65,35,290,38", "GLGSV"));
        QVERIFY(!data.parse(body, "GPGSV"));
        QCOMPARE(read(data), QStringList{"1:65 el 35 az 290 snr 38"});
    }

    void systemOfANumber_data()
    {
        QTest::addColumn<QByteArray>("talker");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("system");
        QTest::newRow("GP GPS") << QByteArray("GP") << 12 << int(System::Gps);
        QTest::newRow("GP SBAS") << QByteArray("GP") << 46 << int(System::Sbas);
        QTest::newRow("GN GLONASS") << QByteArray("GN") << 70 << int(System::Glonass);
        QTest::newRow("GL") << QByteArray("GL") << 70 << int(System::Glonass);
        QTest::newRow("GB") << QByteArray("GB") << 7 << int(System::BeiDou);
        QTest::newRow("GQ") << QByteArray("GQ") << 1 << int(System::Qzss);
        QTest::newRow("GI") << QByteArray("GI") << 1 << int(System::Irnss);
        QTest::newRow("unknown talker") << QByteArray("XX") << 1 << int(System::Unknown);
    }

    void systemOfANumber()
    {
        QFETCH(QByteArray, talker);
        QFETCH(int, id);
        QFETCH(int, system);
        QCOMPARE(int(Data::system(talker, id)), system);
    }

    // A device that sends 1 MB of valid sentences under ever new talkers
    // and signals: what the reader keeps stays within the groups NMEA
    // defines, and a sentence at the end (with the list built again after
    // each finished group, as the satellites model does) costs about what
    // one at the start did, read by a reader that already holds every group
    // it may keep: the two costs are of the same work, whatever the build.
    void oneMegabyteUnderNewTalkers()
    {
        int constexpr chunk = 2000;
        QList<QByteArray> bodies;
        qsizetype bytes = 0;
        for (int n = 0; bytes < 1024 * 1024; ++n) {
            bodies.append(underNewTalker(n));
            bytes += bodies.last().size() + 6;
        }
        QVERIFY(bodies.size() > 4 * chunk);

        QElapsedTimer total;
        total.start();
        qsizetype kept = 0;
        auto const feed = [&](Data& data, qsizetype from, qsizetype to) {
            qint64 const start = threadCpuNs();
            for (qsizetype i = from; i < to; ++i) {
                if (data.parse(bodies[i], bodies[i].first(5)))
                    kept = data.satellites().size();
                // Once it took seconds a sentence: that is not waited for.
                if (total.elapsed() > 60000)
                    return qint64(-1);
            }
            return threadCpuNs() - start;
        };
        // Each cost is the thread's processor time, the least of three runs:
        // neither a loaded machine nor a run it interrupts stretches it.
        qint64 first = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run) {
            Data full;
            fill(full);
            QCOMPARE(full.groups(), Data::maxGroups);
            first = std::min(first, feed(full, 0, chunk));
        }
        Data data;
        qint64 const all = feed(data, 0, bodies.size() - chunk);
        qint64 last = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run)
            last = std::min(last, feed(data, bodies.size() - chunk, bodies.size()));
        QVERIFY2(first > 0 && all > 0 && last > 0, "1 MB of GSV sentences took more than a minute");
        qInfo("%d sentences, %lld bytes: the first %d took %.1f ms, the last %d %.1f ms", int(bodies.size()),
              qint64(bytes), chunk, first / 1e6, chunk, last / 1e6);
        // The groups kept reach their bound within the stream, so the last
        // sentences cost about as much as the first; with everything kept
        // they cost over twenty times as much.
        QVERIFY2(last < 3 * first, qPrintable(QStringLiteral("the first %1 sentences took %2 ms, the last %3 ms")
                                                   .arg(chunk)
                                                   .arg(first / 1e6)
                                                   .arg(last / 1e6)));
        QVERIFY(data.groups() <= Data::maxGroups);
        // Thirty-two numbers under each of the systems the talkers name.
        QVERIFY(kept > 0);
        QVERIFY(kept <= 32 * 7);
    }

    // Only the talkers of the satellite systems count; a group that is not
    // renewed in time is dropped with its satellites.
    void otherTalkersAndStaleGroupsAreNotKept()
    {
        Data data(std::chrono::milliseconds(200));
        QVERIFY(!data.parse("PQGSV,1,1,01,07,80,120,50", "PQGSV"));
        QVERIFY(!data.parse("XXGSV,1,1,01,07,80,120,50", "XXGSV"));
        QCOMPARE(data.groups(), 0);
        QVERIFY(data.parse("GPGSV,1,1,01,07,80,120,50", "GPGSV"));
        QVERIFY(data.parse("GLGSV,1,1,01,65,35,290,38", "GLGSV"));
        QCOMPARE(read(data).size(), 2);
        // GPS goes on, GLONASS is no longer sent; the last GPS group comes
        // twice GLONASS's time after it, however long a wait took.
        QElapsedTimer clock;
        clock.start();
        qint64 parsedAt = 0;
        do {
            QTest::qWait(20);
            parsedAt = clock.elapsed();
            QVERIFY(data.parse("GPGSV,1,1,01,07,80,120,50", "GPGSV"));
        } while (parsedAt < 400);
        QCOMPARE(read(data), QStringList{"0:7 el 80 az 120 snr 50"});
        QCOMPARE(data.groups(), 1);
    }

    void endlessGroupsStayBounded()
    {
        // A device that sends GSV groups for ever, with ever new signal
        // fields, keeps a bounded table.
        Data data;
        for (int i = 0; i < 2000; ++i)
            data.parse("GPGSV,1,1,01,07,80,120,50," + QByteArray::number(i), "GPGSV");
        QCOMPARE(data.satellites().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestNmeaGsv)
#include "tst_nmea_gsv.moc"
