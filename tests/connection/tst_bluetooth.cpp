/*
 * Tests how Choice picks the write and notify characteristics out of a list of candidates, and
 * that the permission check reports its end. Each table row holds a list and the expected
 * positions in it, with -1 for no write. The candidates are built by hand, so
 * characteristicChoice() needs no Bluetooth device.
 */
#include "connection/port/bluetooth_le/Choice.h"
#include "connection/scanner/bluetooth/Permissions.h"

#include <QSignalSpy>
#include <QTest>

using connection::port::bluetooth_le::Choice;
using Candidate = connection::port::bluetooth_le::Choice::Candidate;
using Property = QLowEnergyCharacteristic::PropertyType;

Q_DECLARE_METATYPE(QList<Candidate>)

class tst_bluetooth : public QObject
{
    Q_OBJECT

private slots:
    void characteristicChoice_data();
    void characteristicChoice();
    void permissionCountsAsGranted();
};

void tst_bluetooth::characteristicChoice_data()
{
    QTest::addColumn<QList<Candidate>>("candidates");
    QTest::addColumn<qsizetype>("write");
    QTest::addColumn<QList<qsizetype>>("notify");
    QTest::addColumn<bool>("complete");

    // The false flag on a write candidate does not keep a choice from being complete; on badNotify
    // it does.
    Candidate const write{Property::Write, false};
    Candidate const notify{Property::Notify, true};
    Candidate const badNotify{Property::Notify, false};
    Candidate const both{Property::Write | Property::Notify, true};
    Candidate const readOnly{Property::Read, true};

    QTest::newRow("write and notify") << QList<Candidate>{write, notify} << qsizetype(0) << QList<qsizetype>{1}
                                      << true;
    QTest::newRow("later write wins") << QList<Candidate>{write, notify, write} << qsizetype(2)
                                      << QList<qsizetype>{1} << true;
    // Write takes precedence: position 0 becomes the write and stays out of the notify list, so
    // the choice is incomplete.
    QTest::newRow("write and notify on one is write only")
        << QList<Candidate>{both} << qsizetype(0) << QList<qsizetype>{} << false;
    QTest::newRow("two notify both switched on")
        << QList<Candidate>{notify, write, notify} << qsizetype(1) << QList<qsizetype>{0, 2} << true;
    // Positions 1 and 2 are both listed; the false flag at position 2 shows only in complete().
    QTest::newRow("last notify descriptor invalid")
        << QList<Candidate>{write, notify, badNotify} << qsizetype(0) << QList<qsizetype>{1, 2} << false;
    QTest::newRow("no write") << QList<Candidate>{notify, readOnly} << qsizetype(-1) << QList<qsizetype>{0}
                              << false;
    QTest::newRow("no notify") << QList<Candidate>{write, readOnly} << qsizetype(0) << QList<qsizetype>{}
                               << false;
    QTest::newRow("empty service") << QList<Candidate>{} << qsizetype(-1) << QList<qsizetype>{} << false;
}

void tst_bluetooth::characteristicChoice()
{
    QFETCH(QList<Candidate>, candidates);
    QFETCH(qsizetype, write);
    QFETCH(QList<qsizetype>, notify);
    QFETCH(bool, complete);
    Choice const choice = Choice::of(candidates);
    QCOMPARE(choice.write(), write);
    QCOMPARE(choice.notify(), notify);
    QCOMPARE(choice.complete(), complete);
}

void tst_bluetooth::permissionCountsAsGranted()
{
    connection::scanner::bluetooth::Permissions permissions;
    QSignalSpy finished(&permissions, &connection::scanner::bluetooth::Permissions::finished);
    // No event loop runs before the compare, so finished has to be emitted within check() itself.
    emit permissions.check();
    QCOMPARE(finished.count(), 1);
}

QTEST_GUILESS_MAIN(tst_bluetooth)
#include "tst_bluetooth.moc"
