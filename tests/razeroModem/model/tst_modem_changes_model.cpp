#include "razeroModem/support/ModelFixture.h"
#include "support/MessageLog.h"

#include <QSignalSpy>
#include <QTest>

using support::ModelFixture;
namespace model = razero_modem::model;

namespace {

// Every signal of the change list model that tells the progress, by name.
struct Progress
{
    QStringList events;

    explicit Progress(model::Changes& changes)
    {
        QObject::connect(&changes, &model::Changes::prgPosChanged, [this, &changes] {
            events << QStringLiteral("pos %1").arg(changes.prgPos());
        });
        QObject::connect(&changes, &model::Changes::prgResetOccured, [this] { events << "reset"; });
        QObject::connect(&changes, &model::Changes::errorsChanged, [this] { events << "errors"; });
        QObject::connect(&changes, &model::Changes::prgFailedOccured, [this] { events << "failed"; });
    }
};

// Three edits: pwr, then rx, then the AP pass phrase.
void threeEdits(ModelFixture& f)
{
    f.params.uhf()->pwr()->setIndex(1);
    f.params.uhf()->rx()->setValue("434");
    f.params.wlan()->apPassPhrase()->setValue("pass word");
}

} // namespace

class TestModemChangesModel : public QObject
{
    Q_OBJECT

private slots:
    void rows()
    {
        ModelFixture f;
        QCOMPARE(f.changes.roleNames(),
                 (QHash<int, QByteArray>{ { 256, "title" }, { 257, "initValue" }, { 258, "newValue" } }));
        QSignalSpy reset(&f.changes, &QAbstractItemModel::modelReset);
        threeEdits(f);
        QCOMPARE(f.changes.rowCount(), 3);
        QCOMPARE(reset.size(), 3);
        QTest::ignoreMessage(QtDebugMsg, "unknown role 259");
        QVERIFY(!f.changes.data(f.changes.index(0), 259).isValid());
    }

    // Rows not yet rebuilt after a read started by the data side.
    void rowBeyondTheList()
    {
        ModelFixture f;
        f.params.uhf()->pwr()->setIndex(1);
        f.data.requestConfig();
        support::MessageLog log;
        QModelIndex const row = f.changes.index(0);
        QCOMPARE(f.changes.data(row, 256).toString(), QStringLiteral(" / "));
        QCOMPARE(f.changes.data(row, 257).toString(), QStringLiteral("[err]"));
        QCOMPARE(f.changes.data(row, 258).toString(), QStringLiteral("[err]"));
        QVERIFY(!log.lines().isEmpty());
    }

    // Save of three changes, the second rejected: the bytes on the wire, the
    // progress, the error line, and the configuration read that follows.
    void saveWithOneRejection()
    {
        ModelFixture f;
        threeEdits(f);
        Progress progress(f.changes);
        emit f.changes.save();
        QCOMPARE(f.hub.sent(), QByteArrayList{ "+++" });
        f.hub.respondRaw("Set cmd mode\r\n");
        f.hub.respondRaw("PROGRAMMED OK\r\n");
        f.hub.respondRaw("INCORRECT ENTRY\r\n");
        f.hub.respondRaw("PROGRAMMED OK\r\n");
        QCOMPARE(f.changes.prgPos(), 3);
        // The store confirmation with its line end in a chunk of its own.
        f.hub.respondRaw("PROGRAMMED OK");
        QCOMPARE(f.hub.sent().size(), 5);
        f.hub.respondRaw("\r\n");
        QCOMPARE(f.hub.sent(),
                 (QByteArrayList{ "+++", "ost,mdm,par:uhf,pwr,L\r\n", "ost,mdm,par:uhf,rx,434\r\n",
                                  "ost,mdm,par:net,wlan,ap,passphrase,pass word\r\n",
                                  "ost,mdm,par:cfg,save\r\n", ModelFixture::list() }));
        QCOMPARE(progress.events, (QStringList{ "pos 0", "pos 1", "pos 2", "pos 3", "reset", "errors" }));
        QCOMPARE(f.changes.prgPos(), 0);
        QCOMPARE(f.changes.errors(), QStringList{ "ost,mdm,par:uhf,rx,434\tINCORRECT ENTRY" });
        // The change list is emptied for the read that follows, which the
        // store answer's line end did not end.
        QCOMPARE(f.changes.rowCount(), 0);
        QSignalSpy section(f.params.uhf(), &model::Uhf::update);
        f.hub.respondRaw("uhf,pwr  L\t\nuhf,rx  434 MHz\r\n");
        QCOMPARE(section.size(), 1);
        QCOMPARE(f.params.uhf()->pwr()->index(), 1);
        QCOMPARE(f.params.uhf()->rx()->value(), QStringLiteral("434"));
    }

    // Every save starts from nothing done and nothing rejected, whatever the
    // last one left.
    void nextSaveStartsClean()
    {
        ModelFixture f;
        threeEdits(f);
        emit f.changes.save();
        f.hub.respondRaw("Set cmd mode\r\n");
        f.hub.respondRaw("INCORRECT ENTRY\r\n");
        QCOMPARE(f.changes.prgPos(), 1);
        QCOMPARE(f.changes.errors().size(), 1);
        // No answer to the second command: the save fails and the model is told.
        Progress progress(f.changes);
        for (auto* waiter : f.data.findChildren<utils::ResponseWaiter*>())
            if (waiter->isActive() && waiter->timeout() == 2000)
                emit waiter->idle();
        QCOMPARE(progress.events, QStringList{ "failed" });
        QCOMPARE(f.changes.prgPos(), 1);
        QCOMPARE(f.changes.rowCount(), 3);

        emit f.changes.save();
        QCOMPARE(f.changes.prgPos(), 0);
        QVERIFY(f.changes.errors().isEmpty());
        QCOMPARE(progress.events, (QStringList{ "failed", "pos 0" }));
        f.hub.respondRaw("Set cmd mode\r\n");
        f.hub.respondRaw("PROGRAMMED OK\r\n");
        QCOMPARE(f.changes.prgPos(), 1);
    }

    void errorsResetIsSilent()
    {
        ModelFixture f;
        f.params.uhf()->pwr()->setIndex(1);
        f.changes.prgStepErr("cmd", "rsp");
        QSignalSpy errors(&f.changes, &model::Changes::errorsChanged);
        emit f.changes.errorsReset();
        QVERIFY(f.changes.errors().isEmpty());
        QCOMPARE(errors.size(), 0);
        f.changes.prgStepErr("cmd", "rsp");
        f.changes.prgReset();
        QCOMPARE(errors.size(), 1);
    }

    void writingProperties()
    {
        ModelFixture f;
        QSignalSpy pos(&f.changes, &model::Changes::prgPosChanged);
        QSignalSpy errors(&f.changes, &model::Changes::errorsChanged);
        QVERIFY(f.changes.setProperty("prgPos", 0));
        QCOMPARE(pos.size(), 0);
        QVERIFY(f.changes.setProperty("prgPos", 2));
        QCOMPARE(pos.size(), 1);
        QVERIFY(f.changes.setProperty("errors", QStringList{ "a" }));
        QVERIFY(f.changes.setProperty("errors", QStringList{ "a" }));
        QCOMPARE(errors.size(), 1);
    }

    // The row of a pass phrase never shows it, nor does a rejection of it.
    void secretInErrorLine()
    {
        support::MessageLog log;
        ModelFixture f;
        f.params.blt()->pin()->setValue("9876");
        emit f.changes.save();
        f.hub.respondRaw("Set cmd mode\r\n");
        f.hub.respondRaw("INCORRECT ENTRY\r\n");
        f.hub.respondRaw("PROGRAMMED OK\r\n");
        QCOMPARE(f.hub.sent().at(1), QByteArray("ost,mdm,par:blt,pin,9876\r\n"));
        QCOMPARE(f.changes.errors(), QStringList{ "ost,mdm,par:blt,pin,********\tINCORRECT ENTRY" });
        QVERIFY(!log.contains(QStringLiteral("9876")));
    }
};

QTEST_GUILESS_MAIN(TestModemChangesModel)
#include "tst_modem_changes_model.moc"
