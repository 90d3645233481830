#include "../../data/ReceiverWire.h"

#include "razero/data/Info.h"
#include "razero/model/Info.h"
#include "support/RecordingHub.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using utils::model::control::String;

namespace {

QByteArray const portLine = "$Port$GET,PORT\r\n";
QByteArray const idsLine = "$IdAll$GET,ID,ALL\r\n";
QByteArray const versionLine = "$VEREXT$GET,VER,EXT\r\n";
QByteArray const optionsLine = "$OPTS$GET,OPTIONS\r\n";

QByteArray const versionBody = "Model,R1\r\nFirmware,5.1\r\nWeb,2.0\r\nU-Boot,2020\r\nLinux,6.1";

// The information models over the real data layer, fed raw receiver frames.
struct Fixture
{
    support::RecordingHub hub;
    test::ReceiverWire wire{hub};
    razero::data::Info data{hub};
    razero::model::Info info{data};

    QList<String*> ids()
    {
        auto* m = info.ids();
        return {m->board(), m->revision(), m->receiver(), m->antenna()};
    }
    QList<String*> versions()
    {
        auto* m = info.version();
        return {m->model(), m->gnss(), m->web(), m->uboot(), m->linuxVer()};
    }

    // Answers every request of one `update`.
    void answerAll()
    {
        wire.answer("Port", "PORT", "P1");
        wire.answer("IdAll", "ID,ALL", "A1,B2,C3,D4");
        wire.answer("VEREXT", "VER,EXT", versionBody);
        wire.answer("OPTS", "OPTIONS", "GPS_L5 yes\r\nSPEED_IS_UNLIMITED 1");
    }
};

QStringList values(QList<String*> const& texts)
{
    QStringList list;
    for (String const* text : texts)
        list << text->value();
    return list;
}

QStringList names(QList<String*> const& texts)
{
    QStringList list;
    for (String const* text : texts)
        list << text->name();
    return list;
}

QStringList const shownIds{"A1", "B2", "C3", "D4"};
QStringList const shownVersions{"R1", "5.1", "2.0", "2020", "6.1"};

} // namespace

class TstInfoModel : public QObject
{
    Q_OBJECT

private slots:
    // Each view `update` asks for all four, three at a time at the device;
    // when two come in a row, the reads of the first, out or waiting for
    // their place, are the second's too. `idle` cancels nothing already
    // asked for.
    void everyUpdateAsksForAllFour()
    {
        Fixture f;
        emit f.info.update();
        emit f.info.update();
        QByteArrayList const once{portLine, idsLine, versionLine, optionsLine};
        QCOMPARE(f.hub.sent(), once.first(3));

        emit f.info.idle();
        // Each answer lets the next read go.
        f.answerAll();
        QCOMPARE(f.hub.sent(), once);
        QCOMPARE(values(f.ids()), shownIds);
        QCOMPARE(values(f.versions()), shownVersions);
        QCOMPARE(f.info.options()->rowCount(), 2);
        QCOMPARE(f.info.port()->value(), QString("P1"));
    }

    void idleEmptiesOnlyThePort()
    {
        Fixture f;
        emit f.info.update();
        f.answerAll();
        QSignalSpy portValue(f.info.port(), &receiver::model::control::Static::valueChanged);
        QSignalSpy optionsReset(f.info.options(), &QAbstractItemModel::modelReset);

        emit f.info.idle();
        QCOMPARE(f.info.port()->value(), QString());
        QCOMPARE(portValue.size(), 1);
        QCOMPARE(values(f.ids()), shownIds);
        QCOMPARE(values(f.versions()), shownVersions);
        QCOMPARE(f.info.options()->rowCount(), 2);
        QCOMPARE(optionsReset.size(), 0);
        // Idle without an update before it is harmless too.
        emit f.info.idle();
        QCOMPARE(f.hub.sent().size(), 4);
    }

    // The identifiers empty, names and values, before anything is answered;
    // the versions stay until their answer.
    void updateEmptiesIdentifiersKeepsVersions()
    {
        Fixture f;
        emit f.info.update();
        f.answerAll();
        QCOMPARE(names(f.ids()), (QStringList{"GNSS Board ID", "Revision", "Receiver ID", "Antenna ID"}));
        QSignalSpy boardValue(f.ids().front(), &String::valueChanged);
        QSignalSpy boardName(f.ids().front(), &String::nameChanged);
        QSignalSpy modelValue(f.versions().front(), &String::valueChanged);
        f.hub.clear();

        emit f.info.ids()->update();
        QCOMPARE(f.hub.sent(), QByteArrayList{idsLine});
        QCOMPARE(values(f.ids()), QStringList(4));
        QCOMPARE(names(f.ids()), QStringList(4));
        QCOMPARE(boardValue.size(), 1);
        QCOMPARE(boardName.size(), 1);

        emit f.info.version()->update();
        QCOMPARE(values(f.versions()), shownVersions);
        QCOMPARE(modelValue.size(), 0);

        f.wire.answer("IdAll", "ID,ALL", "A9,B2,C3,D4");
        f.wire.answer("VEREXT", "VER,EXT", "Model,R2\r\nFirmware,5.1\r\nWeb,2.0\r\nU-Boot,2020\r\nLinux,6.1");
        QCOMPARE(values(f.ids()), (QStringList{"A9", "B2", "C3", "D4"}));
        QCOMPARE(f.info.version()->model()->value(), QString("R2"));
        QCOMPARE(modelValue.size(), 1);
    }

    // A refusal leaves what was shown; the options keep their rows too.
    void refusalKeepsWhatWasShown()
    {
        Fixture f;
        emit f.info.update();
        f.answerAll();
        QSignalSpy reset(f.info.options(), &QAbstractItemModel::modelReset);

        emit f.info.update();
        f.wire.confirm("VEREXT", false);
        f.wire.confirm("OPTS", false);
        f.wire.confirm("IdAll", false);
        QCOMPARE(values(f.versions()), shownVersions);
        QCOMPARE(f.info.options()->rowCount(), 2);
        QCOMPARE(reset.size(), 0);
        // The identifiers were emptied by the request itself.
        QCOMPARE(values(f.ids()), QStringList(4));
    }

    // A receiver silent on an update never has what it said before replaced
    // with an empty answer: the versions and the option rows stay, past the
    // parsers' own wait, while the reads are asked again; only the
    // identifiers were emptied by the request itself. Its answer at last is
    // shown.
    void silenceKeepsVersionsAndOptions()
    {
        Fixture f;
        emit f.info.update();
        f.answerAll();
        QSignalSpy modelValue(f.versions().front(), &String::valueChanged);
        QSignalSpy optionsReset(f.info.options(), &QAbstractItemModel::modelReset);
        f.hub.clear();

        emit f.info.update();
        QCOMPARE(values(f.versions()), shownVersions);
        // Longer than the 2000 ms the parsers wait twice for an answer.
        QTest::qWait(4500);
        QCOMPARE(values(f.versions()), shownVersions);
        QCOMPARE(modelValue.size(), 0);
        QCOMPARE(f.info.options()->rowCount(), 2);
        QCOMPARE(optionsReset.size(), 0);
        QCOMPARE(f.info.options()->data(f.info.options()->index(0, 0), 256), QVariant(QString("GPS_L5")));
        QCOMPARE(values(f.ids()), QStringList(4));
        // Asked again: more lines went than the four of the update.
        QVERIFY2(f.hub.sent().size() > 4, QByteArray::number(f.hub.sent().size()));

        f.wire.answer("IdAll", "ID,ALL", "A9,B2,C3,D4");
        f.wire.answer("VEREXT", "VER,EXT", "Model,R2\r\nFirmware,5.1\r\nWeb,2.0\r\nU-Boot,2020\r\nLinux,6.1");
        f.wire.answer("OPTS", "OPTIONS", "GPS_L5 no");
        QCOMPARE(values(f.ids()), (QStringList{"A9", "B2", "C3", "D4"}));
        QCOMPARE(f.info.version()->model()->value(), QString("R2"));
        QCOMPARE(modelValue.size(), 1);
        QCOMPARE(f.info.options()->rowCount(), 1);
        QCOMPARE(f.info.options()->data(f.info.options()->index(0, 0), 257), QVariant(QString("no")));
    }

    void optionsWithoutEntries()
    {
        Fixture f;
        emit f.info.update();
        f.answerAll();
        QCOMPARE(f.info.options()->rowCount(), 2);
        emit f.info.options()->update();
        test::DebugLines debug;
        f.wire.answer("OPTS", "OPTIONS", "NOSPACE");
        QCOMPARE(f.info.options()->rowCount(), 0);
    }

    void optionRoles_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("name") << 0 << 256 << QVariant(QString("GPS_L5"));
        QTest::newRow("value") << 0 << 257 << QVariant(QString("yes"));
        QTest::newRow("second name") << 1 << 256 << QVariant(QString("Unlimited speed"));
        QTest::newRow("row outside") << 2 << 256 << QVariant();
        QTest::newRow("role 258") << 0 << 258 << QVariant();
        QTest::newRow("display role") << 0 << int(Qt::DisplayRole) << QVariant();
    }

    void optionRoles()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        Fixture f;
        QAbstractItemModelTester tester(f.info.options(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(f.info.options()->roleNames(), (QHash<int, QByteArray>{{256, "name"}, {257, "value"}}));
        QCOMPARE(f.info.options()->rowCount(), 0);
        emit f.info.options()->update();
        f.wire.answer("OPTS", "OPTIONS", "GPS_L5 yes\r\nSPEED_IS_UNLIMITED 1");

        test::DebugLines debug;
        auto* options = f.info.options();
        QCOMPARE(options->data(options->index(row, 0), role), expected);
        bool const roleKnown = role == 256 || role == 257;
        QCOMPARE(debug.contains(QString("unexpected role %1").arg(role)), !roleKnown);
        // Nothing outside the list is read from the data layer.
        QVERIFY(!debug.contains("[err]"));
    }
};

QTEST_GUILESS_MAIN(TstInfoModel)
#include "tst_info_model.moc"
