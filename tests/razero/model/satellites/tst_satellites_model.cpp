/*
 * Runs the satellites table model against the real data layer and real settings, with a recording
 * hub standing where the device would be. A test plays the view by emitting the model's own
 * signals, such as update, idle or setElevationMask, and plays the receiver by feeding answers in
 * through the wire helper. What the model did is then read from three places: the lines the hub
 * recorded, the signals caught by spies, and the rows and texts the model returns. Answers have to
 * follow the order of the requests, so a mask answer comes before the SA6 message in tests that
 * need both. Tests that emit update mostly end with idle, which stops the model taking further
 * messages.
 */
#include "../../data/ReceiverWire.h"

#include "razero/data/Satellites.h"
#include "razero/model/Satellites.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

using razero::model::Satellites;
using System = utils::satellites::System;

namespace {

QByteArray const maskRead = "$ElMask$GET,EMP\r\n";
QByteArray const sa6Request = "$GET,MSG,SA6\r\n";
// A GPS satellite 5 at elevation 10 not used, a GLONASS satellite 6 at 45 used.
QByteArray const example = "2,70,120,45,40,0,0,0,0,0,U,5,300,10,35,30,0,0,0,0,_";

// The satellites model over the real data layer and real settings.
struct Fixture
{
    // Members are built from top to bottom and destroyed in reverse. The folder must exist before
    // the settings take a path in it, and the model goes first at the end, while the data and
    // settings it was built on still live.
    QTemporaryDir dir;
    settings::Collection settings{dir.filePath(QStringLiteral("ViziziZIDU.ini"))};
    support::RecordingHub hub;
    test::ReceiverWire wire{hub};
    razero::data::Satellites data{hub};
    Satellites model{data, settings.satellites()};

    // The fields are a satellite count followed by ten values for each satellite: number, azimuth,
    // elevation, six signal levels and a status. In the example 70 comes out as GLONASS 6, and GPS
    // 5 becomes row 0 although it stands second in the message.
    void sa6(QByteArray const& fields = example) { wire.message("SA6", fields); }
    // Takes raw bytes rather than a number, so that a test can answer with text such as "x" or a
    // value too large for an int.
    void mask(QByteArray const& value) { wire.answer("ElMask", "EMP", value); }
    // Reads one cell by role, with the column fixed at 0. A row outside the table is passed on as
    // it is, since the model has to answer that with an empty QVariant.
    QVariant at(int row, int role) { return model.data(model.index(row, 0), role); }
};

} // namespace

// Each test builds its own Fixture, so rows, pending requests and settings do not carry over from
// one test to the next.
class TstSatellitesModel : public QObject
{
    Q_OBJECT

private slots:
    void rolesAndColumns()
    {
        Fixture f;
        // The numbers are written out instead of taken from the model's enum, so that moving or
        // inserting a role fails here. Role 256 is Qt::UserRole, and QML delegates bind to the
        // names on the right.
        QHash<int, QByteArray> const roles{
            {256, "satID"},      {257, "azimuth"},     {258, "elevation"},   {259, "status"},
            {260, "snr1"},       {261, "snr2"},        {262, "snr3"},        {263, "snr4"},
            {264, "snr5"},       {265, "snr6"},        {266, "systemText"},  {267, "systemImage"},
            {268, "systemColor"}, {269, "systemVisible"}, {270, "visibleStatus"}};
        QCOMPARE(f.model.roleNames(), roles);
        // Read through the property system first, as QML does, and below through the getter. The
        // count is 11 with an empty table and stays 11 once rows have arrived; it is not the
        // number of roles, which is 15.
        QCOMPARE(f.model.property("columns").value<qsizetype>(), qsizetype(11));
        emit f.model.update();
        f.sa6();
        QCOMPARE(f.model.columns(), qsizetype(11));
        emit f.model.idle();
    }

    // `update` reads the mask once, then asks for SA6 every second.
    void updateIdleAndScrolling()
    {
        Fixture f;
        QSignalSpy rebuilt(&f.model, &Satellites::rebuildOccured);
        emit f.model.update();
        // Both lines go out before update returns, the mask read first. That order decides how the
        // answers are matched, so the mask is answered before SA6 below.
        QCOMPARE(f.hub.sent(), (QByteArrayList{maskRead, sa6Request}));
        // The device answers in order.
        f.mask("15");
        f.sa6();
        QCOMPARE(f.model.rowCount(), 2);
        QCOMPARE(rebuilt.size(), 1);

        // While the view scrolls, a message must not touch the rows. The one sent next has a
        // satellite less, a change that would otherwise be shown at once, yet both rows stay and
        // no rebuild is announced.
        emit f.model.onStartScrolling();
        f.sa6("1,5,300,10,35,30,0,0,0,0,_");
        QCOMPARE(f.model.rowCount(), 2);
        QCOMPARE(rebuilt.size(), 1);

        // Empties the record so that the next comparison sees only what the end of scrolling
        // sends: one SA6 request, without a second mask read.
        f.hub.clear();
        emit f.model.onStopScrolling();
        QCOMPARE(f.hub.sent(), QByteArrayList{sa6Request});
        f.sa6("1,5,300,10,35,30,0,0,0,0,_");
        QCOMPARE(f.model.rowCount(), 1);

        // `idle` stops the message and keeps the rows.
        emit f.model.idle();
        // This message holds two satellites again. If the model still listened, the table would
        // grow from 1 row to 2 and the rebuild count from 2 to 3.
        f.sa6();
        QCOMPARE(f.model.rowCount(), 1);
        QCOMPARE(rebuilt.size(), 2);

        // Scrolling resumes even without an update.
        Fixture g;
        // This second model has had no update before, so the request can only come from the end of
        // scrolling itself.
        emit g.model.onStopScrolling();
        QCOMPARE(g.hub.sent(), QByteArrayList{sa6Request});
        emit g.model.idle();
    }

    void disconnectionStopsTheMessage()
    {
        Fixture f;
        emit f.model.update();
        f.hub.disconnectDevice();
        // Cleared after the disconnection, so that any line found at the end was sent without a
        // device.
        f.hub.clear();
        f.sa6();
        QCOMPARE(f.model.rowCount(), 0);
        // Longer than the one second between SA6 requests, so a repeat timer left running would
        // have put a line into the hub by now.
        QTest::qWait(1200);
        QVERIFY(f.hub.sent().isEmpty());
    }

    // Expected values are typed: numbers from the message come back as strings, the colour as a
    // QColor and the two visibility roles as bool. Row 0 is GPS 5 and row 1 is GLONASS 6.
    void rows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("number") << 0 << 256 << QVariant(QString("5"));
        QTest::newRow("azimuth") << 0 << 257 << QVariant(QString("300"));
        QTest::newRow("elevation") << 1 << 258 << QVariant(QString("45"));
        QTest::newRow("status") << 1 << 259 << QVariant(QString("U"));
        QTest::newRow("snr1") << 0 << 260 << QVariant(QString("35"));
        QTest::newRow("snr2") << 0 << 261 << QVariant(QString("30"));
        QTest::newRow("snr6 of GLONASS") << 1 << 265 << QVariant(QString("0"));
        QTest::newRow("system text") << 1 << 266 << QVariant(QString("GLONASS"));
        QTest::newRow("system image") << 0 << 267 << QVariant(QString("qrc:/assets/satellites/gps.svg"));
        QTest::newRow("system colour") << 0 << 268 << QVariant(QColor::fromRgb(0x2e7d32));
        QTest::newRow("GPS shown") << 0 << 269 << QVariant(true);
        QTest::newRow("GLONASS hidden") << 1 << 269 << QVariant(false);
        QTest::newRow("visible") << 1 << 270 << QVariant(true);
        QTest::newRow("not used") << 0 << 270 << QVariant(false);
        // One past the last role, 270. Like the display role, it has to give an empty value and a
        // debug line naming the role.
        QTest::newRow("role 271") << 0 << 271 << QVariant();
        QTest::newRow("display role") << 0 << int(Qt::DisplayRole) << QVariant();
        // The example fills rows 0 and 1, so 2 is the first row outside. The role itself is known
        // here, so no debug line about it is expected.
        QTest::newRow("row outside") << 2 << 256 << QVariant();
        QTest::newRow("negative row") << -1 << 256 << QVariant();
    }

    void rows()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        Fixture f;
        // Set explicitly, and differently for the two systems, so that role 269 shows it reads
        // each system's own setting and does not depend on defaults.
        f.settings.satellites().visible(System::Gps).setValue(true);
        f.settings.satellites().visible(System::Glonass).setValue(false);
        emit f.model.update();
        f.sa6();
        emit f.model.idle();

        // Created after the setup, so the check concerns the single read that follows.
        test::DebugLines debug;
        QCOMPARE(f.at(row, role), expected);
        // The complaint about a role must appear exactly when the role lies outside 256 to 270. A
        // bad row with a good role stays silent, and no case may log an error.
        bool const known = role >= 256 && role <= 270;
        QCOMPARE(debug.contains(QString("unexpected role %1").arg(role)), !known);
        QVERIFY(!debug.contains("[err]"));
    }

    // A satellite counts as visible when its status is U and its elevation is at least the mask.
    // Text that is no number counts as 0 on either side: "abc" passes mask 0 because 0 >= 0, and
    // fails mask 5. Negative numbers are compared as they are, so -3 passes mask -5 but fails mask
    // 0.
    void visibleStatus_data()
    {
        QTest::addColumn<QByteArray>("mask");
        QTest::addColumn<QByteArray>("elevation");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("visible");
        QTest::newRow("below the mask") << QByteArray("10") << QByteArray("9") << QByteArray("U") << false;
        QTest::newRow("at the mask") << QByteArray("10") << QByteArray("10") << QByteArray("U") << true;
        QTest::newRow("above, not used") << QByteArray("10") << QByteArray("40") << QByteArray("_") << false;
        QTest::newRow("above, low signal") << QByteArray("10") << QByteArray("40") << QByteArray("S") << false;
        QTest::newRow("elevation not a number, mask 0") << QByteArray("0") << QByteArray("abc") << QByteArray("U")
                                                        << true;
        QTest::newRow("elevation not a number, mask 5") << QByteArray("5") << QByteArray("abc") << QByteArray("U")
                                                        << false;
        QTest::newRow("mask not a number counts 0") << QByteArray("x") << QByteArray("0") << QByteArray("U") << true;
        QTest::newRow("negative elevation, mask 0") << QByteArray("0") << QByteArray("-3") << QByteArray("U")
                                                    << false;
        QTest::newRow("negative mask") << QByteArray("-5") << QByteArray("-3") << QByteArray("U") << true;
        // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647. The mask then
        // counts as 0, and elevation 1 passes.
        QTest::newRow("mask beyond int counts 0")
            << QByteArray("99999999999") << QByteArray("1") << QByteArray("U") << true;
    }

    void visibleStatus()
    {
        QFETCH(QByteArray, mask);
        QFETCH(QByteArray, elevation);
        QFETCH(QByteArray, status);
        QFETCH(bool, visible);
        Fixture f;
        emit f.model.update();
        // The mask is answered before the satellites because update asked for it first.
        f.mask(mask);
        f.sa6("1,5,300," + elevation + ",35,30,0,0,0,0," + status);
        emit f.model.idle();
        QCOMPARE(f.model.rowCount(), 1);
        QCOMPARE(f.at(0, 270).toBool(), visible);
    }

    // Every read reports the mask, also an unchanged one; the mask stays
    // readable for views made after the read; after a reconnection the
    // same mask is reported again.
    void elevationMaskAcrossConnections()
    {
        Fixture f;
        QSignalSpy updated(&f.model, &Satellites::elevationMaskUpdated);
        // An empty string means that no mask has been read on this connection. It differs from
        // "0", which is what an answer that is no number gives at the end of this test.
        QCOMPARE(f.model.property("elevationMask").toString(), QString());
        f.hub.connectDevice();
        emit f.model.update();
        f.mask("15");
        QCOMPARE(f.model.property("elevationMask").toString(), QString("15"));
        QCOMPARE(updated.size(), 1);
        // A second update reads the mask again. The value is still 15, but the count must rise,
        // since a view may be waiting for this very read.
        emit f.model.update();
        f.mask("15");
        QCOMPARE(updated.size(), 2);
        QCOMPARE(updated.at(1).at(0).toInt(), 15);
        // An answer nobody asked for is no read.
        f.mask("15");
        QCOMPARE(updated.size(), 2);

        // Losing the device empties the property without emitting elevationMaskUpdated: the count
        // is 2 before this point and 3 only after the read on the new connection.
        f.hub.disconnectDevice();
        QCOMPARE(f.model.property("elevationMask").toString(), QString());
        f.hub.connectDevice();
        emit f.model.update();
        f.mask("15");
        QCOMPARE(updated.size(), 3);
        QCOMPARE(updated.at(2).at(0).toInt(), 15);
        QCOMPARE(f.model.property("elevationMask").toString(), QString("15"));

        emit f.model.update();
        f.mask("x");
        QCOMPARE(f.model.property("elevationMask").toString(), QString("0"));
        emit f.model.idle();
    }

    // The mask set goes out; the read-back after the confirmation reports it.
    void elevationMask()
    {
        Fixture f;
        QSignalSpy updated(&f.model, &Satellites::elevationMaskUpdated);
        emit f.model.update();
        f.mask("10");
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.at(0).at(0).toInt(), 10);
        // Drops the lines sent by update, so that the set command can be compared as the only line
        // sent.
        f.hub.clear();

        emit f.model.setElevationMask(15);
        QCOMPARE(f.hub.sent(), QByteArrayList{"$ElMask$SET,EMP,15\r\n"});
        // Sending a new mask is not yet news. The count stays at 1 until the receiver has
        // confirmed the set and answered the read that follows it.
        QCOMPARE(updated.size(), 1);
        f.wire.confirm("ElMask", true);
        QCOMPARE(f.hub.sent().last(), maskRead);
        f.mask("15");
        QCOMPARE(updated.size(), 2);
        QCOMPARE(updated.at(1).at(0).toInt(), 15);

        // A refused set: the status line says so and the receiver's mask is
        // read again and reported, so that a view shows it over the value
        // typed.
        f.hub.clear();
        emit f.model.setElevationMask(95);
        f.wire.confirm("ElMask", false);
        QCOMPARE(f.hub.errors().last(), QStringLiteral("The receiver refused the elevation mask"));
        QCOMPARE(f.hub.sent().last(), maskRead);
        // The refusal alone reports no mask. The count moves from 2 to 3 only when the new read is
        // answered, and the value is then the receiver's 15, not the 95 asked for.
        QCOMPARE(updated.size(), 2);
        f.mask("15");
        QCOMPARE(updated.size(), 3);
        QCOMPARE(updated.last().at(0).toInt(), 15);

        // An unanswered set: the status line says so and the mask last read
        // is reported again.
        emit f.model.setElevationMask(30);
        // Nothing is fed in here, so the fourth report can only come from the model's own timeout.
        // It carries 15, the last mask read, and not the unconfirmed 30. The macro keeps the event
        // loop turning, which the timeout needs.
        QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 4, 6000);
        QCOMPARE(updated.last().at(0).toInt(), 15);
        QCOMPARE(f.hub.errors().last(), QStringLiteral("There is no response from the receiver"));

        // A value that is no whole number is reported as 0. (The receiver
        // here answers no satellite read: the mask read waits for its turn.)
        f.hub.clear();
        emit f.model.update();
        // The record was emptied just before the update, so the mask read found here is the new
        // one. It has to be out before the answer is fed in, because an answer without a read is
        // ignored.
        QTRY_VERIFY_WITH_TIMEOUT(f.hub.sent().contains(maskRead), 5000);
        f.mask("high");
        QCOMPARE(updated.size(), 5);
        QCOMPARE(updated.last().at(0).toInt(), 0);
        emit f.model.idle();
    }

    // Other views on the model never see removed rows; the data keeps its message.
    void clearResetsTheModel()
    {
        Fixture f;
        // Checks the model's signals against its contents for the whole test and reports a
        // mismatch as a test failure.
        QAbstractItemModelTester tester(&f.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The proxy keeps its own mapping of the source rows and learns of changes only through
        // signals, so it would show stale rows if the model emptied itself silently.
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&f.model);
        emit f.model.update();
        f.sa6();
        QCOMPARE(proxy.rowCount(), 2);

        // The spies start after the rows were filled, so they count only what clear emits: one
        // complete reset and no removal of rows.
        QSignalSpy aboutToReset(&f.model, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy reset(&f.model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&f.model, &QAbstractItemModel::rowsRemoved);
        f.model.clear();
        QCOMPARE(f.model.rowCount(), 0);
        QCOMPARE(proxy.rowCount(), 0);
        QCOMPARE(aboutToReset.size(), 1);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(removed.size(), 0);
        // Only the table was emptied. The data object still holds both satellites.
        QCOMPARE(f.data.data().count(), 2);
        QCOMPARE(f.at(0, 256), QVariant());

        // The message brings the same satellites the data already holds, but the table is empty,
        // so the rows must come back at once instead of waiting for the period to end.
        f.sa6();
        QCOMPARE(f.model.rowCount(), 2);
        QCOMPARE(proxy.rowCount(), 2);
        emit f.model.idle();
    }

    // A receiver that sends SA6 faster than the page asks: messages of the
    // same satellites reach the views once a period, with the newest values;
    // a message that changes the set is shown at once. The period is the
    // event loop's: messages read while the loop is held up (a busy machine)
    // wait for the period's end as well.
    void messagesShownOncePerPeriod_data()
    {
        QTest::addColumn<QByteArray>("next");
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<bool>("stalled");
        // The satellites are again 70 and 5, so the set is unchanged, while values in both rows
        // differ. That makes two changed rows.
        QByteArray const newValues("2,70,121,46,41,0,0,0,0,0,U,5,301,11,36,30,0,0,0,0,_");
        QTest::newRow("same set, new values") << newValues << false << false;
        QTest::newRow("same set, new values, loop held up longer than a period") << newValues << false << true;
        QTest::newRow("same values") << example << false << false;
        // Satellite 7 joins the two known ones. The row count has to change, so this message may
        // not wait for the end of the period.
        QTest::newRow("a satellite more")
            << QByteArray("3,70,120,45,40,0,0,0,0,0,U,5,300,10,35,30,0,0,0,0,_,7,10,20,30,0,0,0,0,0,U") << true
            << false;
        QTest::newRow("a satellite less") << QByteArray("1,70,120,45,40,0,0,0,0,0,U") << true << false;
    }

    void messagesShownOncePerPeriod()
    {
        QFETCH(QByteArray, next);
        QFETCH(bool, atOnce);
        QFETCH(bool, stalled);
        Fixture f;
        emit f.model.update();
        // The first message turns an empty table into two rows and is shown at once. The period
        // runs from here, and the spies are attached only afterwards so that they miss this first
        // rebuild.
        f.sa6();
        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
        QSignalSpy rebuilt(&f.model, &Satellites::rebuildOccured);
        // Ten messages within the period, read without a turn of the event
        // loop; the last one counts.
        for (int i = 0; i < 9; ++i) {
            // The sleep blocks the thread without turning the event loop. More than a period
            // passes on the clock, yet the messages after it must still wait for the timer.
            if (stalled && i == 5)
                QThread::msleep(Satellites::showPeriod + 200);
            f.sa6(example);
        }
        f.sa6(next);
        if (atOnce) {
            // Ten messages give one rebuild. The nine waiting ones are covered by it and must not
            // cause another of their own.
            QCOMPARE(rebuilt.size(), 1);
            QCOMPARE(f.model.rowCount(), int(f.data.data().count()));
        } else {
            QCOMPARE(rebuilt.size(), 0);
            QCOMPARE(changed.size(), 0);
            // Shown once the period is over, not a stall later: before a
            // timer of two periods started now (timers that are both due
            // when a loaded machine comes back fire in order).
            QTimer later;
            later.setSingleShot(true);
            later.start(2 * Satellites::showPeriod);
            bool shownLate = false;
            // If the longer timer is no longer active when the rebuild comes, that timer fired
            // first and the rebuild was late. Using it as the context also ends the connection
            // when it goes out of scope.
            connect(&f.model, &Satellites::rebuildOccured, &later, [&] { shownLate = !later.isActive(); });
            // The long limit only allows for a slow machine. Lateness is judged by the flag above,
            // not by this timeout.
            QTRY_COMPARE_WITH_TIMEOUT(rebuilt.size(), 1, 60000);
            QVERIFY(!shownLate);
            // One dataChanged for each of the two rows that differ, and none when the values are
            // equal. The rebuild is announced in both cases.
            QCOMPARE(changed.size(), next == example ? 0 : 2);
            // Another full period without messages must bring nothing more, so the nine earlier
            // messages left no rebuild behind.
            QTest::qWait(Satellites::showPeriod + 200);
            QCOMPARE(rebuilt.size(), 1);
        }
        // The rows show the last message.
        for (int row = 0; row < f.model.rowCount(); ++row)
            QCOMPARE(f.at(row, 257).toString(), f.data.data().azimuth(row));
        emit f.model.idle();
    }

    // A table cleared while values wait to be shown stays empty until the
    // next message.
    void clearDropsWhatWaits()
    {
        Fixture f;
        emit f.model.update();
        f.sa6();
        // The first message is shown at once; this second one has the same set and waits. It is
        // the one clear has to drop, or two rows would reappear during the wait.
        f.sa6();
        f.model.clear();
        QTest::qWait(Satellites::showPeriod + 200);
        QCOMPARE(f.model.rowCount(), 0);
        emit f.model.idle();
    }

    // No answer in time rebuilds from what the data holds, as an answer does:
    // the rows it no longer holds go.
    void silenceRebuilds()
    {
        Fixture f;
        emit f.model.update();
        f.sa6();
        // First the model stops listening, then the message object in the data layer is idled,
        // which leaves the data without satellites while the table still shows two.
        emit f.model.idle();
        f.data.msg().idle();
        QSignalSpy rebuilt(&f.model, &Satellites::rebuildOccured);
        QSignalSpy reset(&f.model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&f.model, &QAbstractItemModel::rowsRemoved);
        // Called directly in place of waiting for a real timeout.
        f.model.errorOccured();
        QCOMPARE(f.model.rowCount(), 0);
        QCOMPARE(rebuilt.size(), 1);
        // The two rows leave in a single removal, not a reset. This differs from clear, where
        // views see a reset and no removal.
        QCOMPARE(reset.size(), 0);
        QCOMPARE(removed.size(), 1);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("expected");
        // The title gives used satellites over all satellites of the system. GPS 5 is not used, so
        // 0 of 1; GLONASS 6 is used, so 1 of 1; Galileo has none in the example.
        QTest::newRow("GPS title") << "title GPS" << "GPS (0/1)";
        QTest::newRow("GLONASS title") << "title GLONASS" << "GLONASS (1/1)";
        QTest::newRow("Galileo title") << "title Galileo" << "Galileo (0/0)";
        // Columns are counted from 1. A column without a signal for the system gives an empty
        // text, up to 255, the largest value the uint8_t parameter can hold.
        QTest::newRow("GPS column 1") << "snr GPS 1" << "P1";
        QTest::newRow("GLONASS column 2") << "snr GLONASS 2" << "L2C/A";
        QTest::newRow("column 6 is none") << "snr GPS 6" << "";
        QTest::newRow("column 255 is none") << "snr GPS 255" << "";
        QTest::newRow("used") << "status U" << "Satellite is used to calculate the position";
        QTest::newRow("undescribed") << "status Q" << "Undescribed status";
    }

    void texts()
    {
        QFETCH(QString, call);
        QFETCH(QString, expected);
        Fixture f;
        emit f.model.update();
        f.sa6();
        emit f.model.idle();
        // The first word picks the method and the others are its arguments, so no argument may
        // contain a space.
        QStringList const words = call.split(' ');
        QString got;
        if (words[0] == "title")
            got = f.model.title(words[1]);
        else if (words[0] == "snr")
            got = f.model.snrAbbr(words[1], uint8_t(words[2].toInt()));
        else
            got = f.model.statusDesc(words[1]);
        QCOMPARE(got, expected);
    }

    // The views call the model with JavaScript strings and numbers.
    void calledFromQml()
    {
        Fixture f;
        emit f.model.update();
        f.sa6();
        emit f.model.idle();
        // Leaves the record empty, so that the mask command sent from QML can later be compared as
        // the only line.
        f.hub.clear();

        // Any QML warning, a failed conversion among them, fails the test.
        QTest::failOnWarning(QRegularExpression(".*"));
        // Declared after the fixture, and the created object later still, so the QML side is
        // destroyed before the model it refers to.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            QtObject {
                required property QtObject satellites
                property string label: satellites.snrAbbr("GPS", 1)
                property string beyond: satellites.snrAbbr("GPS", 7)
                property string title: satellites.title("GLONASS")
                property string status: satellites.statusDesc("_")
                property int columns: satellites.columns
                property int mask: -1
                property Connections watch: Connections {
                    target: satellites
                    function onElevationMaskUpdated(value) { mask = value }
                }
                property Instantiator rows: Instantiator {
                    model: satellites
                    delegate: QtObject {
                        required property string satID
                        required property string systemText
                        required property color systemColor
                        required property bool visibleStatus
                        property string line: systemText + " " + satID + " " + systemColor + " " + visibleStatus
                    }
                }
                function lines() {
                    let list = []
                    for (let i = 0; i < rows.count; ++i)
                        list.push(rows.objectAt(i).line)
                    return list
                }
                function setMask(value) { satellites.setElevationMask(value) }
                function clearAll() { satellites.clear() }
            }
        )",
                          QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{"satellites", QVariant::fromValue<QObject*>(&f.model)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("label").toString(), QString("P1"));
        QCOMPARE(object->property("beyond").toString(), QString());
        QCOMPARE(object->property("title").toString(), QString("GLONASS (1/1)"));
        QCOMPARE(object->property("status").toString(), QString("Satellite is NOT used to calculate the position"));
        QCOMPARE(object->property("columns").toInt(), 11);
        QVariant lines;
        QMetaObject::invokeMethod(object.get(), "lines", Q_RETURN_ARG(QVariant, lines));
        // One line per delegate, in row order. The colour arrives as a QML color and prints as
        // hex, and the last word is the visible status: GPS 5 is not used, hence false.
        QCOMPARE(lines.toStringList(), (QStringList{"GPS 5 #2e7d32 false", "GLONASS 6 #c62828 true"}));

        // Functions written in QML take and return QVariant through the meta-object system. The
        // JavaScript number has to reach the model as an int, giving 15 in the command.
        QMetaObject::invokeMethod(object.get(), "setMask", Q_ARG(QVariant, 15));
        QCOMPARE(f.hub.sent(), QByteArrayList{"$ElMask$SET,EMP,15\r\n"});
        f.wire.confirm("ElMask", true);
        f.mask("15");
        // The QML property started at -1, so 15 proves that the signal arrived with its argument
        // after the read-back.
        QCOMPARE(object->property("mask").toInt(), 15);

        QMetaObject::invokeMethod(object.get(), "clearAll");
        QCOMPARE(f.model.rowCount(), 0);
        // The reset must reach the Instantiator too, leaving it without delegates.
        QCOMPARE(object->property("rows").value<QObject*>()->property("count").toInt(), 0);
    }
};

// A GUI application is needed here because the test uses QColor and QtQuick types.
QTEST_MAIN(TstSatellitesModel)
#include "tst_satellites_model.moc"
