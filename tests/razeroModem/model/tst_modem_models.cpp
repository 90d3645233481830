/*
 * Drives the page, terminal and tools models over their data objects, with a recording hub in
 * place of the modem. A test plays the user by calling setters or emitting a model's signals, and
 * plays the modem through respondRaw(); it then checks the signals, the change rows and the bytes
 * in hub.sent(). ModelFixture has already fed one configuration list and cleared the sent bytes,
 * so starting values come from that list and sent() begins empty. Edits only fill the change list.
 */
#include "razeroModem/data/IChanges.h"
#include "razeroModem/data/IInfo.h"
#include "razeroModem/data/Terminal.h"
#include "razeroModem/data/Tools.h"
#include "razeroModem/model/Terminal.h"
#include "razeroModem/model/Tools.h"
#include "razeroModem/support/ModelFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using support::ModelFixture;
namespace model = razero_modem::model;

class TestModemModels : public QObject
{
    Q_OBJECT

private slots:
    // "Update": "+++" first; the list request and the emptying of the change
    // list follow only when command mode is confirmed.
    void requestConfig()
    {
        ModelFixture f;
        // Gives the change list a row, so that its emptying can be seen: the count stays 1 after
        // "+++" and drops to 0 with the confirmation.
        f.params.uhf()->pwr()->setIndex(1);
        QCOMPARE(f.changes.rowCount(), 1);
        emit f.params.requestConfig();
        QCOMPARE(f.hub.sent(), QByteArrayList{ "+++" });
        QCOMPARE(f.changes.rowCount(), 1);
        f.hub.respondRaw("Set cmd mode\r\n");
        QCOMPARE(f.changes.rowCount(), 0);
        QCOMPARE(f.hub.sent(), (QByteArrayList{ "+++", ModelFixture::list() }));
    }

    // A new list refreshes the seven sections once each, Info first.
    void configRefreshesSections()
    {
        ModelFixture f;
        QStringList order;
        // All handlers append to one list because separate spies would count the updates but not
        // show their order.
        connect(f.params.info(), &model::Info::update, this, [&] { order << "info"; });
        connect(f.params.adc(), &model::Adc::update, this, [&] { order << "adc"; });
        connect(f.params.led(), &model::Led::update, this, [&] { order << "led"; });
        connect(f.params.route(), &model::Route::update, this, [&] { order << "route"; });
        connect(f.params.blt(), &model::Blt::update, this, [&] { order << "blt"; });
        connect(f.params.uhf(), &model::Uhf::update, this, [&] { order << "uhf"; });
        connect(f.params.wlan(), &model::Wlan::update, this, [&] { order << "wlan"; });
        QSignalSpy model(f.params.info()->model(), &utils::model::control::String::valueChanged);
        f.data.requestConfig();
        // The answer holds a single entry, yet each section is refreshed: the refresh follows the
        // arrival of a list, not the values in it.
        f.hub.respondRaw("inf,model  RZ-4\r\n");
        QCOMPARE(order, (QStringList{ "info", "adc", "led", "route", "blt", "uhf", "wlan" }));
        QCOMPARE(f.params.info()->model()->value(), QStringLiteral("RZ-4"));
        QCOMPARE(model.size(), 1);
    }

    void choiceEdit()
    {
        ModelFixture f;
        model::control::Enum& pwr = *f.params.uhf()->pwr();
        // The trailing space belongs to the name and comes back in the row title below.
        QCOMPARE(pwr.name(), QStringLiteral("Power "));
        QCOMPARE(pwr.values(), (QStringList{ "High", "Low" }));
        QCOMPARE(pwr.index(), 0);
        QSignalSpy index(&pwr, &model::control::Enum::indexChanged);
        pwr.setIndex(1);
        QCOMPARE(pwr.index(), 1);
        QCOMPARE(index.size(), 1);
        QCOMPARE(f.changes.rowCount(), 1);
        QModelIndex const row = f.changes.index(0);
        // The roles count up from Qt::UserRole: title, initial value, new value. The rows show the
        // choice's text, "Low", while the command carries the modem's own code, "L".
        QCOMPARE(f.changes.data(row, Qt::UserRole).toString(), QStringLiteral("UHF / Power "));
        QCOMPARE(f.changes.data(row, Qt::UserRole + 1).toString(), QStringLiteral("High"));
        QCOMPARE(f.changes.data(row, Qt::UserRole + 2).toString(), QStringLiteral("Low"));
        QCOMPARE(f.data.changes().command(0), QByteArray("ost,mdm,par:uhf,pwr,L"));
        // Returning to the value the modem reported takes the row out again rather than adding a
        // second change.
        pwr.setIndex(0);
        QCOMPARE(f.changes.rowCount(), 0);
        // Nothing went to the modem while editing.
        QVERIFY(f.hub.sent().isEmpty());
    }

    void ledEditRefreshesTheSection()
    {
        ModelFixture f;
        QSignalSpy section(f.params.led(), &model::Led::update);
        // The fixture's list has no LED entry, so this edits a parameter the modem has not
        // reported.
        f.params.led()->status()->setIndex(1);
        QCOMPARE(section.size(), 1);
        QCOMPARE(f.params.led()->status()->index(), 1);
    }

    // The text is stored before valueChanged(), so its handler reads it.
    void textEdit()
    {
        ModelFixture f;
        model::control::Edit& rx = *f.params.uhf()->rx();
        QStringList seen;
        connect(&rx, &model::control::Edit::changeValue, this, [&](QString const& v) { seen << "change " + v; });
        connect(&rx, &model::control::Edit::valueChanged, this, [&] { seen << "value " + rx.value(); });
        rx.setValue("434.5 MHz");
        // changeValue() carries the text as typed, while value() has already lost the unit: "434.5
        // MHz" reads back as "434.5".
        QCOMPARE(seen, (QStringList{ "change 434.5 MHz", "value 434.5" }));
        QCOMPARE(f.changes.rowCount(), 1);
    }

    void switchEdit()
    {
        ModelFixture f;
        model::control::Bool& supply = *f.params.uhf()->supply();
        QSignalSpy value(&supply, &model::control::Bool::valueChanged);
        supply.setValue(true);
        // Unlike the choice and text controls, a switch does not emit valueChanged() for its own
        // edit, though the value and the row are there at once.
        QCOMPARE(value.size(), 0);
        QVERIFY(supply.value());
        QCOMPARE(f.changes.rowCount(), 1);
        QCOMPARE(f.changes.data(f.changes.index(0), Qt::UserRole).toString(), QStringLiteral("UHF / Supply"));
    }

    // Pass phrases are masked in the rows.
    void maskedRows()
    {
        ModelFixture f;
        f.params.wlan()->apPassPhrase()->setValue("new one");
        QModelIndex const row = f.changes.index(0);
        QCOMPARE(f.changes.data(row, Qt::UserRole).toString(), QStringLiteral("WLAN / AP / Pass Phrase"));
        // The mask has a fixed length: eight asterisks stand for the seven characters of "old
        // one".
        QCOMPARE(f.changes.data(row, Qt::UserRole + 1).toString(), QStringLiteral("********"));
        QCOMPARE(f.changes.data(row, Qt::UserRole + 2).toString(), QStringLiteral("********"));
        // The editor itself still shows what was typed.
        QCOMPARE(f.params.wlan()->apPassPhrase()->value(), QStringLiteral("new one"));
    }

    // update() of the page only makes the rows be read again.
    void pageUpdateReadsRows()
    {
        ModelFixture f;
        f.params.uhf()->pwr()->setIndex(1);
        f.data.requestConfig(); // empties the change list behind the model's back
        // The model still reports the old row although the data side has none; the count catches
        // up only when the rows are read again.
        QCOMPARE(f.changes.rowCount(), 1);
        QSignalSpy uhf(f.params.uhf(), &model::Uhf::update);
        emit f.params.update();
        QCOMPARE(f.changes.rowCount(), 0);
        QCOMPARE(uhf.size(), 0);
        // The one command comes from the data call above; update() itself sends nothing.
        QCOMPARE(f.hub.sent(), QByteArrayList{ ModelFixture::list() });
    }

    void terminal()
    {
        // Locals are destroyed in reverse order, so the hub outlives the data object and the data
        // object outlives the model.
        support::RecordingHub hub;
        razero_modem::data::Terminal data(hub);
        model::Terminal terminal(data);
        emit terminal.toCommandMode();
        QCOMPARE(hub.sent(), QByteArrayList{ "+++" });
        hub.respondRaw("Set cmd mode\r\n");
    }

    // restartStarted() comes about 2000 ms after the restart command.
    void restart()
    {
        support::RecordingHub hub;
        support::Settings settings;
        razero_modem::data::Tools data(hub);
        model::Tools tools(settings.collection().receiver().razeroModem().tools(), data);
        model::tools::Reset& reset = *tools.reset();
        QSignalSpy started(&reset, &model::tools::Reset::restartStarted);
        emit reset.restart();
        QCOMPARE(hub.sent(), QByteArrayList{ "+++" });
        hub.respondRaw("Set cmd mode\r\n");
        // Started once the confirmation is in, since that is what releases the restart command.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(hub.sent(), (QByteArrayList{ "+++", "ost,mdm,par:cfg,restart\r\n" }));
        QCOMPARE(started.size(), 0);
        // wait() runs the event loop, without which no timer could fire. The bounds of 1500 and
        // 4000 ms leave room on both sides of the nominal 2000.
        QVERIFY(started.wait(4000));
        QVERIFY2(clock.elapsed() >= 1500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(started.size(), 1);
        QCOMPARE(hub.sent().size(), 2);

        QSignalSpy interrupted(&reset, &model::tools::Reset::restartInterrupted);
        reset.interrupted();
        QCOMPARE(interrupted.size(), 1);
    }

    void expandedFlags()
    {
        ModelFixture f;
        f.params.uhf()->setExpanded(true);
        f.params.led()->setExpanded(false);
        // A reference to the settings themselves, so it also shows the flag set after this line.
        // The blt section is stored under bluetooth.
        auto& stored = f.settings.collection().receiver().razeroModem().params();
        QVERIFY(stored.uhf().value());
        QVERIFY(!stored.led().value());
        f.params.blt()->setExpanded(true);
        QVERIFY(stored.bluetooth().value());
    }
};

// Creates a QCoreApplication, which supplies the event loop for restart() without needing a
// display.
QTEST_GUILESS_MAIN(TestModemModels)
#include "tst_modem_models.moc"
