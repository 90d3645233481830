/*
 * Checks the settings models the views bind to, against a settings file in a temporary directory.
 * Each test starts with no file and a newly built root model, changes values through the
 * sub-models or directly in the stored collection, and compares both sides. Reopening the model
 * stands for a restart: destroying it writes the file, and building it reads the file again.
 * Several tests also fix the order of signals, since a view reads values while it is being told of
 * a change. The last one drives the same model from QML.
 */
#include "settings/Collection.h"
#include "settings/Model.h"
#include "settings/Storage.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using settings::Enums::LastActivePage;
using utils::satellites::System;

namespace {

// The tool bar model takes and returns pages as int, while the stored setting holds the enum.
int page(LastActivePage value)
{
    return static_cast<int>(value);
}

// Counts the language changes the application receives.
class LanguageChanges : public QObject
{
public:
    int count = 0;

protected:
    // A filter installed on the application sees the events of other objects as well, so the
    // receiver is compared too. Without that, one switch could be counted several times.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        // Lets the event go on to its receiver; true would swallow it.
        return false;
    }
};

} // namespace

class TestSettingsModel : public QObject
{
    Q_OBJECT

    QTemporaryDir config_;
    // Held by pointer so that a test can destroy it and build another. It is declared after the
    // directory and so is destroyed before the directory is removed.
    std::unique_ptr<settings::Model> model_;

    // Closes the model, which writes the file, and opens it again.
    void reopen()
    {
        // The old model has to go first. Assigning alone would build the new model, which reads
        // the file, before the old one had written it. Pointers to sub-models taken before this
        // call are no longer valid after it.
        model_.reset();
        model_ = std::make_unique<settings::Model>();
    }

    // The order in which the given signals of their objects are emitted.
    struct Order
    {
        // Names in the order their signals arrived.
        QStringList names;
        template <typename Object, typename Signal>
        void watch(Object* object, Signal signal, QString const& name)
        {
            // The connection lasts as long as the watched object and refers to this Order, so the
            // signal must not be emitted once the Order is gone.
            QObject::connect(object, signal, object, [this, name] { names << name; });
        }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        // Has to be set before the first model is built, because the default path is derived from
        // it.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        // init removes the file at this path before each test. Should the path lie outside the
        // temporary directory, the failure here keeps the test functions from running and the
        // user's own settings from being deleted.
        QVERIFY(settings::Storage::defaultPath().startsWith(config_.path()));
        // The version firstRun expects to read back from the about model.
        QCoreApplication::setApplicationVersion(QStringLiteral("4.1"));
    }

    void init()
    {
        // Removed before the model is built, so that the model finds no stored values and starts
        // from its defaults.
        QFile::remove(settings::Storage::defaultPath());
        model_ = std::make_unique<settings::Model>();
    }

    // Destroys the model before the next init removes the file. A model that lived on would write
    // its values after the removal. QTest calls this after a failed test as well.
    void cleanup() { model_.reset(); }

    // A first run: what the views see before anything was stored.
    void firstRun()
    {
        auto& model = *model_;
        // The file is there as soon as the model has been built, not only when it closes.
        QVERIFY(QFile::exists(settings::Storage::defaultPath()));
        QCOMPARE(model.language()->rowCount(), 2);
        QVERIFY(model.language()->languageSelected(0));
        QVERIFY(!model.language()->languageSelected(1));
        QCOMPARE(model.mainToolbar()->lastActivePage(), page(LastActivePage::Connect));
        // The page in use is not its own previous page, even when no other page has been visited.
        QVERIFY(!model.mainToolbar()->isPreviousPage(page(LastActivePage::Connect)));

        auto* const terminal = model.terminal();
        QVERIFY(terminal->active());
        QCOMPARE(terminal->endLine()->sign(), QStringLiteral("CR+LF"));
        // The index and the sign are two views of one choice and have to agree from the start.
        QCOMPARE(terminal->endLine()->values().at(terminal->endLine()->index()), QStringLiteral("CR+LF"));
        QVERIFY(!terminal->endLine()->isCustomSign());
        // The title is empty until update is emitted; terminalUpdateOrder shows it filled
        // afterwards.
        QCOMPARE(terminal->recent()->razero()->name(), QString());
        QCOMPARE(terminal->recent()->razero()->selected(), QString());
        QCOMPARE(terminal->config()->bufferSize(), 100000);

        QCOMPARE(model.about()->version(), QStringLiteral("4.1"));
        QCOMPARE(model.about()->protocols()->selectedItems(), QStringLiteral("Razero receiver, Razero modem"));
        QCOMPARE(model.appWnd()->width(), 1024);
        // The same value windowReset expects once the geometry is back at its defaults.
        QCOMPARE(model.appWnd()->x(), -1);
        QCOMPARE(model.pages()->menu(), 0);
        // Seven systems can be listed. The eighth value the helper knows, Unknown, has no row.
        QCOMPARE(model.satSystems()->rowCount(), 7);

        // With nothing stored the device counts as the first kind, and exactly one of the four
        // families answers true.
        QVERIFY(model.isRazero());
        QVERIFY(!model.isRazeroModem());
        QVERIFY(!model.isJevano());
        QVERIFY(!model.isZavo());
    }

    // What the views write comes back in the next run.
    void storedAcrossRuns()
    {
        // The menu page is chosen because it survives a restart; startPage shows that a device
        // page does not.
        model_->mainToolbar()->setLastActivePage(page(LastActivePage::Menu));
        // The entry is looked up by name, so the test does not depend on its place in the list.
        model_->terminal()->endLine()->setIndex(model_->terminal()->endLine()->values().indexOf(QStringLiteral("Custom")));
        model_->terminal()->endLine()->setCustomSign(QStringLiteral("#"));
        model_->terminal()->config()->setAutoSendRecentCommand(true);
        model_->terminal()->config()->setCommandToUpperCase(true);
        // Emitting add is what records a command. Only the list of this family may contain it
        // after the restart.
        emit model_->terminal()->recent()->razeroModem()->add(QStringLiteral("AT&V"));
        model_->pages()->setReceiverParams(3);
        model_->pages()->setSatellites(1);
        model_->appWnd()->setWidth(800);
        model_->appWnd()->setX(15);
        // Switches the flag over: row 1 starts visible and is therefore hidden after the restart.
        model_->satSystems()->setVisible(1);
        // Also switches over: both kinds start selected, so this leaves only the modem.
        model_->about()->protocols()->select(0);
        // The kind used last is stored apart from the selected kinds, and it is the one that
        // decides the family.
        model_->collection().connection().receiverProtocol().last().setValue(1);
        model_->terminal()->setActive(false);

        reopen();
        auto& model = *model_;
        QCOMPARE(model.mainToolbar()->lastActivePage(), page(LastActivePage::Menu));
        QVERIFY(model.terminal()->endLine()->isCustomSign());
        QCOMPARE(model.terminal()->endLine()->customSign(), QStringLiteral("#"));
        // The custom sign is appended only because the stored choice is Custom and CR+LF is not
        // forced.
        QCOMPARE(model.terminal()->endLine()->fullString(QStringLiteral("ls"), false), QStringLiteral("ls#"));
        QVERIFY(model.terminal()->config()->autoSendRecentCommand());
        QVERIFY(model.terminal()->config()->commandToUpperCase());
        QCOMPARE(model.terminal()->recent()->razeroModem()->values(), QStringList {QStringLiteral("AT&V")});
        QCOMPARE(model.terminal()->recent()->razero()->values(), QStringList());
        QCOMPARE(model.pages()->receiverParams(), 3);
        QCOMPARE(model.pages()->satellites(), 1);
        QCOMPARE(model.appWnd()->width(), 800);
        QCOMPARE(model.appWnd()->x(), 15);
        QCOMPARE(model.satSystems()->data(model.satSystems()->index(1), Qt::UserRole + 2).toBool(), false);
        QCOMPARE(model.about()->protocols()->selectedItems(), QStringLiteral("Razero modem"));
        QVERIFY(model.isRazeroModem());
        QVERIFY(!model.isRazero());
        // Whether received data is shown is not kept.
        QVERIFY(model.terminal()->active());
    }

    // While the terminal mode holds the connection the device is of no
    // family, whichever kind was stored; the stored kind comes back with
    // the mode's end and is not changed by it.
    void noFamilyInTheTerminalMode_data()
    {
        // The stored kind; 0 and 1 give different families, so the return to the right one can be
        // told.
        QTest::addColumn<int>("stored");
        QTest::newRow("Razero receiver") << 0;
        QTest::newRow("Razero modem") << 1;
    }

    void noFamilyInTheTerminalMode()
    {
        QFETCH(int, stored);
        model_->collection().connection().receiverProtocol().last().setValue(stored);
        // Asks the model anew at each call, so the same lambda serves before, during and after the
        // mode.
        auto const families = [this] {
            return QList<bool>{model_->isRazero(), model_->isRazeroModem(), model_->isJevano(), model_->isZavo()};
        };
        QList<bool> const before = families();
        // Exactly one family must answer true beforehand; otherwise the four false values below
        // would prove nothing.
        QCOMPARE(before.count(true), 1);
        model_->setTerminalMode(true);
        QCOMPARE(families(), (QList<bool>{false, false, false, false}));
        model_->setTerminalMode(false);
        QCOMPARE(families(), before);
        QCOMPARE(model_->collection().connection().receiverProtocol().last().value(), stored);
    }

    // A device page stored last is not where a run starts: without a device
    // only the connection and menu pages exist.
    void startPage()
    {
        // Unlike the menu page in storedAcrossRuns, the tools page falls back to Connect on
        // reopening.
        model_->mainToolbar()->setLastActivePage(page(LastActivePage::Tools));
        reopen();
        QCOMPARE(model_->mainToolbar()->lastActivePage(), page(LastActivePage::Connect));
    }

    void previousPage()
    {
        auto* const toolbar = model_->mainToolbar();
        QSignalSpy changed(toolbar, &settings::model::MainToolbar::lastActivePageChanged);
        // The visits are Connect, Terminal, Tools. Only the page directly before the current one
        // counts as previous, so Connect stops being it at the second step.
        toolbar->setLastActivePage(page(LastActivePage::Terminal));
        QVERIFY(toolbar->isPreviousPage(page(LastActivePage::Connect)));
        toolbar->setLastActivePage(page(LastActivePage::Tools));
        QVERIFY(toolbar->isPreviousPage(page(LastActivePage::Terminal)));
        QVERIFY(!toolbar->isPreviousPage(page(LastActivePage::Connect)));
        QVERIFY(!toolbar->isPreviousPage(page(LastActivePage::Tools)));
        // Choosing the current page again is no visit. It sends no signal, and Terminal stays the
        // previous page instead of being replaced by Tools.
        toolbar->setLastActivePage(page(LastActivePage::Tools));
        QCOMPARE(changed.count(), 2);
        QVERIFY(toolbar->isPreviousPage(page(LastActivePage::Terminal)));
        QCOMPARE(model_->collection().mainToolbar().lastActivePage().value(), LastActivePage::Tools);
    }

    // The Connect button shows the kind of the connection opened last, read
    // again when a device is confirmed and when the tool bar asks.
    void toolbarImages()
    {
        auto* const images = model_->mainToolbar()->images();
        // Each button has a pair of images, with the names ending in U and F in that order. With
        // nothing stored the connection is shown as a serial port.
        QCOMPARE(images->connection(),
                 (QStringList {QStringLiteral("qrc:/assets/toolbarSerialPortU.svg"), QStringLiteral("qrc:/assets/toolbarSerialPortF.svg")}));
        QCOMPARE(images->tools(),
                 (QStringList {QStringLiteral("qrc:/assets/toolsU.svg"), QStringLiteral("qrc:/assets/toolsF.svg")}));
        QCOMPARE(images->logfiles().first(), QStringLiteral("qrc:/assets/logfilesU.svg"));

        QSignalSpy changed(images, &settings::model::main_toolbar::Images::connectionChanged);
        model_->collection().connection().source().lastConnection().setValue(settings::connection::ISource::Network);
        // Storing the new kind and confirming the device give one signal between them.
        emit model_->connected();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(images->connection().first(), QStringLiteral("qrc:/assets/toolbarNetworkU.svg"));
        // The signal comes again although the stored kind is the same: a request from the tool bar
        // is always answered.
        emit model_->mainToolbar()->update();
        QCOMPARE(changed.count(), 2);
        // 9 is not one of the known kinds. The image falls back to the serial port, and no signal
        // is needed for that, since the getter looks at the stored value when called.
        model_->collection().connection().source().lastConnection().setValue(
            static_cast<settings::connection::ISource::Source>(9));
        QCOMPARE(images->connection().first(), QStringLiteral("qrc:/assets/toolbarSerialPortU.svg"));
    }

    void terminalUpdateOrder()
    {
        auto* const terminal = model_->terminal();
        Order order;
        // Each watcher sits on the update signal of one part, so the list records the order in
        // which the terminal passes its own update on.
        order.watch(terminal->endLine(), &settings::model::terminal::EndLine::update, QStringLiteral("endLine"));
        order.watch(terminal->recent()->razero(), &settings::model::terminal::recent::Commands::update, QStringLiteral("razero"));
        order.watch(terminal->recent()->razeroModem(), &settings::model::terminal::recent::Commands::update, QStringLiteral("razeroModem"));
        order.watch(terminal->recent()->jevano(), &settings::model::terminal::recent::Commands::update, QStringLiteral("jevano"));
        order.watch(terminal->recent()->zavo(), &settings::model::terminal::recent::Commands::update, QStringLiteral("zavo"));
        order.watch(terminal->config(), &settings::model::terminal::Config::update, QStringLiteral("config"));
        emit terminal->update();
        // Line end first, then the four command lists, then the options. Changing the order in
        // which the parts are updated breaks this comparison.
        QCOMPARE(order.names, (QStringList {QStringLiteral("endLine"), QStringLiteral("razero"),
                                            QStringLiteral("razeroModem"), QStringLiteral("jevano"),
                                            QStringLiteral("zavo"), QStringLiteral("config")}));
        QCOMPARE(terminal->recent()->zavo()->name(), QStringLiteral("Recent commands"));

        // The options are read again; the buffer size only at construction.
        model_->collection().terminal().config().commandToUpperCase().setValue(true);
        // Stored behind the model's back; the 100000 read at construction must still be shown
        // after the update.
        model_->collection().terminal().config().bufferSize().setValue(500);
        // Created after the values were stored, so that it counts only what update announces.
        QSignalSpy upper(terminal->config(), &settings::model::terminal::Config::commandToUpperCaseChanged);
        emit terminal->update();
        QCOMPARE(upper.count(), 1);
        QVERIFY(terminal->config()->commandToUpperCase());
        QCOMPARE(terminal->config()->bufferSize(), 100000);
    }

    // Choosing a line end stores it, then tells whether it is the custom one.
    void endLineChoice()
    {
        auto* const endLine = model_->terminal()->endLine();
        auto& stored = model_->collection().terminal().endLine();
        QSignalSpy sign(endLine, &settings::model::terminal::EndLine::signChanged);
        QStringList storedWhenTold;
        // Looks at the stored sign at the moment of the signal. If the model told first and stored
        // later, the list would contain the previous sign.
        connect(endLine, &settings::model::terminal::EndLine::isCustomSignChanged, this,
                [&] { storedWhenTold << stored.sign().value(); });

        endLine->setIndex(1);
        QCOMPARE(endLine->sign(), QStringLiteral("CR"));
        QCOMPARE(sign.count(), 1);
        // The signal comes with each choice, even here, where the answer is "not custom" before
        // and after.
        QCOMPARE(storedWhenTold, QStringList {QStringLiteral("CR")});
        QVERIFY(!endLine->isCustomSign());

        endLine->setIndex(endLine->values().indexOf(QStringLiteral("Custom")));
        QCOMPARE(storedWhenTold.last(), QStringLiteral("Custom"));
        QVERIFY(endLine->isCustomSign());

        endLine->setCustomSign(QStringLiteral("*"));
        QCOMPARE(stored.customSign().value(), QStringLiteral("*"));
    }

    void endLineOutside_data()
    {
        // The column type has to match the type fetched in the test exactly, which is why the
        // numbers are wrapped in qsizetype.
        QTest::addColumn<qsizetype>("index");
        // There are five names, so 5 is the first index past the last one.
        QTest::newRow("past the end") << qsizetype(5);
        QTest::newRow("negative") << qsizetype(-1);
    }

    // An index outside the names changes nothing and says so once.
    void endLineOutside()
    {
        QFETCH(qsizetype, index);
        auto* const endLine = model_->terminal()->endLine();
        // LF is not the default. Had the choice been left at CR+LF, a wrong fall back to the
        // default would go unnoticed.
        endLine->setIndex(2);
        QSignalSpy sign(endLine, &settings::model::terminal::EndLine::signChanged);
        // Has to be announced before the call; the test fails if the message does not come.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("line end index out of range: %1").arg(index)));
        endLine->setIndex(index);
        QCOMPARE(sign.count(), 0);
        QCOMPARE(endLine->sign(), QStringLiteral("LF"));
        QCOMPARE(endLine->index(), 2);
        QCOMPARE(model_->collection().terminal().endLine().sign().value(), QStringLiteral("LF"));
    }

    void fullString_data()
    {
        // Chosen entry, whether CR+LF is forced, and the text expected to be sent.
        QTest::addColumn<QString>("sign");
        QTest::addColumn<bool>("forceCRLF");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << "None" << false << "GET,ID";
        QTest::newRow("CR") << "CR" << false << "GET,ID\r";
        QTest::newRow("LF") << "LF" << false << "GET,ID\n";
        QTest::newRow("CR+LF") << "CR+LF" << false << "GET,ID\r\n";
        QTest::newRow("custom") << "Custom" << false << "GET,ID;;";
        // Forcing replaces the chosen sign instead of adding to it: with Custom the result ends in
        // CR+LF alone, without the two semicolons.
        QTest::newRow("none forced") << "None" << true << "GET,ID\r\n";
        QTest::newRow("custom forced") << "Custom" << true << "GET,ID\r\n";
    }

    void fullString()
    {
        QFETCH(QString, sign);
        QFETCH(bool, forceCRLF);
        QFETCH(QString, expected);
        auto* const endLine = model_->terminal()->endLine();
        // Set for each row, including those that do not use it, which shows that the custom text
        // matters only while Custom is chosen.
        endLine->setCustomSign(QStringLiteral(";;"));
        endLine->setIndex(endLine->values().indexOf(sign));
        QCOMPARE(endLine->fullString(QStringLiteral("GET,ID"), forceCRLF), expected);
    }

    // Choosing the third recent command records it again: the list is read
    // back with it in front and the choice returns to the first entry.
    void recentChoice()
    {
        auto* const commands = model_->terminal()->recent()->razero();
        // Added oldest first; the list is read newest first, so GET,ID ends up at index 2.
        for (char const* command : {"GET,ID", "GET,VER", "GET,PORT"})
            emit commands->add(QString::fromLatin1(command));
        QCOMPARE(commands->values(), (QStringList {QStringLiteral("GET,PORT"), QStringLiteral("GET,VER"), QStringLiteral("GET,ID")}));

        QSignalSpy added(commands, &settings::model::terminal::recent::Commands::add);
        QSignalSpy values(commands, &settings::model::terminal::recent::Commands::valuesChanged);
        QString seenByView;
        // Reads the selection from inside indexChanged, as a bound view would. The reordered list
        // must already be in place then, or the view would pick up GET,PORT, the former first
        // entry.
        connect(commands, &settings::model::terminal::recent::Commands::indexChanged, this,
                [&] { seenByView = commands->selected(); });

        // From PORT, VER, ID the choice of index 2 gives ID, PORT, VER and the index returns to 0.
        // The command is moved, not duplicated.
        commands->setIndex(2);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("GET,ID"));
        QCOMPARE(commands->index(), 0);
        // The list is announced once, although an entry left one place and entered another.
        QCOMPARE(values.count(), 1);
        QCOMPARE(commands->values(), (QStringList {QStringLiteral("GET,ID"), QStringLiteral("GET,PORT"), QStringLiteral("GET,VER")}));
        QCOMPARE(seenByView, QStringLiteral("GET,ID"));
        // The stored list has the new order too, not only the copy the view sees.
        QCOMPARE(model_->collection().terminal().recent().razero().commands().first(), QStringLiteral("GET,ID"));
    }

    void recentOutside()
    {
        auto* const commands = model_->terminal()->recent()->jevano();
        // An empty list is quiet.
        QCOMPARE(commands->selected(), QString());
        emit commands->add(QStringLiteral("a"));
        // Choosing the only entry records it again, yet the list does not grow, as the last
        // comparison shows.
        commands->setIndex(0);
        QCOMPARE(commands->selected(), QStringLiteral("a"));
        QTest::ignoreMessage(QtDebugMsg, "recent command index out of range: 4");
        // Created after the first add, so only the choice outside the list is counted.
        QSignalSpy added(commands, &settings::model::terminal::recent::Commands::add);
        commands->setIndex(4);
        // The empty text is handed on and not kept.
        QCOMPARE(added.count(), 1);
        QCOMPARE(commands->values(), QStringList {QStringLiteral("a")});
    }

    void browse_data()
    {
        // The commands are a, b, c with c the newest. next moves towards newer entries and
        // previous towards older ones.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("previous");
        // The ends hold: next of the newest stays c, and previous of the oldest stays a.
        QTest::newRow("newest") << "c" << "c" << "b";
        QTest::newRow("middle") << "b" << "c" << "a";
        QTest::newRow("oldest") << "a" << "b" << "a";
        // Text that is not in the list counts as standing before the newest entry: previous leads
        // to c, and next returns the text itself.
        QTest::newRow("typed") << "x" << "x" << "c";
    }

    void browse()
    {
        QFETCH(QString, text);
        QFETCH(QString, next);
        QFETCH(QString, previous);
        auto* const commands = model_->terminal()->recent()->zavo();
        // With an empty list the typed text comes back unchanged.
        QCOMPARE(commands->previous(QStringLiteral("x")), QStringLiteral("x"));
        for (char const* command : {"a", "b", "c"})
            emit commands->add(QString::fromLatin1(command));
        QCOMPARE(commands->next(text), next);
        QCOMPARE(commands->previous(text), previous);
    }

    // The menu's reset: default geometry, and the size is read again before
    // resetOccured.
    void windowReset()
    {
        auto* const wnd = model_->appWnd();
        // None of the four values is a default, so the reset has to change each of them.
        wnd->setWidth(700);
        wnd->setHeight(500);
        wnd->setX(30);
        wnd->setY(40);
        QStringList order;
        // The text is built from the value read during the signal, so the default must be in place
        // before the change is announced.
        connect(wnd, &settings::model::AppWnd::widthChanged, this, [&] { order << QStringLiteral("width=%1").arg(wnd->width()); });
        connect(wnd, &settings::model::AppWnd::heightChanged, this, [&] { order << QStringLiteral("height=%1").arg(wnd->height()); });
        connect(wnd, &settings::model::AppWnd::resetOccured, this, [&] { order << QStringLiteral("reset"); });
        emit wnd->reset();
        // A view that acts on resetOccured can rely on width and height having been read again.
        QCOMPARE(order, (QStringList {QStringLiteral("width=1024"), QStringLiteral("height=768"), QStringLiteral("reset")}));
        QCOMPARE(wnd->x(), -1);
        QCOMPARE(wnd->y(), -1);
    }

    void protocols()
    {
        auto* const protocols = model_->about()->protocols();
        // Counts the accepted selections; the index outside the list must not add to it.
        QSignalSpy items(protocols, &settings::model::about::Protocols::selectedItemsChanged);
        // The first call takes the entry out of the selection. The row itself stays and only its
        // flag turns false.
        protocols->select(0);
        QCOMPARE(protocols->data(protocols->index(0), Qt::UserRole + 1).toBool(), false);
        QCOMPARE(protocols->selectedItems(), QStringLiteral("Razero modem"));
        // The second call puts it back, at the end. The selection keeps the order of choosing, so
        // receiver and modem have changed places compared with the first run, and the stored list
        // reads 1, 0.
        protocols->select(0);
        QCOMPARE(protocols->selectedItems(), QStringLiteral("Razero modem, Razero receiver"));
        QCOMPARE(model_->collection().connection().receiverProtocol().protocols().value(), (QList<int> {1, 0}));
        QTest::ignoreMessage(QtDebugMsg, "protocol index out of range: 2");
        protocols->select(2);
        QCOMPARE(items.count(), 2);
    }

    // The systems list and the helper the satellite table uses share the
    // stored flags.
    void satelliteSystems()
    {
        auto* const systems = model_->satSystems();
        // Built on the same stored settings but independent of the list model, so agreement
        // between the two means that the flag went through the store.
        settings::model::satellites::Helper const helper(model_->collection().satellites());
        constexpr int visibleRole = Qt::UserRole + 2;

        QSignalSpy changed(systems, &QAbstractItemModel::dataChanged);
        // The first call hides BeiDou in row 3 and the second shows it again.
        systems->setVisible(3);
        QVERIFY(!helper.visible(System::BeiDou));
        QCOMPARE(systems->data(systems->index(3), visibleRole).toBool(), false);
        systems->setVisible(3);
        QVERIFY(helper.visible(System::BeiDou));

        // Leaves only row 2 visible, whatever the others were before.
        systems->setOneVisible(2);
        for (int row = 0; row < systems->rowCount(); ++row)
            QCOMPARE(systems->data(systems->index(row), visibleRole).toBool(), row == 2);
        // Two switches and one setOneVisible make three signals, so the change of the whole list
        // is announced once and not row by row.
        QCOMPARE(changed.count(), 3);

        // With seven rows, 7 is the first index outside. Nothing may change, so Galileo in row 2
        // stays visible.
        QTest::ignoreMessage(QtDebugMsg, "satellite system index out of range: 7");
        systems->setOneVisible(7);
        QVERIFY(helper.visible(System::Galileo));
        QCOMPARE(changed.count(), 3);

        QCOMPARE(systems->data(systems->index(1), Qt::UserRole).toString(), QStringLiteral("GLONASS"));
        QCOMPARE(systems->data(systems->index(1), Qt::UserRole + 1).value<QColor>(), helper.color(System::Glonass));
    }

    void helper()
    {
        settings::model::satellites::Helper const helper(model_->collection().satellites());
        QSet<QString> texts;
        QSet<QRgb> colors;
        // Runs up to and including Unknown, which is the last value and has a text, a colour and
        // an image of its own.
        for (int i = 0; i <= static_cast<int>(System::Unknown); ++i) {
            auto const system = static_cast<System>(i);
            // The text has to lead back to the same system, which only works while no two systems
            // share one.
            QCOMPARE(helper.system(helper.text(system)), system);
            texts.insert(helper.text(system));
            colors.insert(helper.color(system).rgb());
            QVERIFY(helper.image(system).startsWith(QStringLiteral("qrc:/assets/satellites/")));
        }
        // Sets drop duplicates, so eight entries mean eight different texts, and likewise eight
        // colours.
        QCOMPARE(texts.size(), 8);
        QCOMPARE(colors.size(), 8);
        QCOMPARE(helper.text(System::Unknown), QStringLiteral("Other"));
        // A number outside the enum is treated as Unknown.
        QCOMPARE(helper.text(static_cast<System>(42)), QStringLiteral("Other"));
        QCOMPARE(helper.system(QStringLiteral("nothing")), System::Unknown);
        // The total is passed first but printed last: 12 in view and 8 visible give 8/12.
        QCOMPARE(helper.title(QStringLiteral("GPS"), 12, 8), QStringLiteral("GPS (8/12)"));
    }

    // A switch installs the catalogue, which the application hears as a
    // language change; the next run starts in the stored language.
    void languageSwitch()
    {
        LanguageChanges changes;
        // The counter has to be in place before the first switch.
        qApp->installEventFilter(&changes);
        auto* const language = model_->language();
        // Not const, because the pointer is fetched anew once the model has been reopened.
        auto* commands = model_->terminal()->recent()->razero();

        language->selectLanguage(1);
        QVERIFY(language->languageSelected(1));
        QCOMPARE(model_->collection().common().language().value(), QStringLiteral("ru"));
        QCOMPARE(changes.count, 1);
        // The title is read again on update, so the switch alone is not relied on here.
        emit commands->update();
        QCOMPARE(commands->name(), QStringLiteral("Последние команды"));

        // The language in use again: nothing happens.
        language->selectLanguage(1);
        QCOMPARE(changes.count, 1);

        // The Russian title must come from the stored language this time, as nothing is selected
        // after reopening. The old command list went with the old model.
        reopen();
        commands = model_->terminal()->recent()->razero();
        emit commands->update();
        QCOMPARE(commands->name(), QStringLiteral("Последние команды"));

        // Reopening may have caused language changes of its own, which must not count for the next
        // switch.
        changes.count = 0;
        model_->language()->selectLanguage(0);
        // Only the arrival of a change is checked here, not the number of events.
        QVERIFY(changes.count >= 1);
        emit commands->update();
        QCOMPARE(commands->name(), QStringLiteral("Recent commands"));

        QTest::ignoreMessage(QtDebugMsg, "language index out of range: 2");
        model_->language()->selectLanguage(2);
        // An index past the two languages leaves the selection where it was.
        QVERIFY(model_->language()->languageSelected(0));
        qApp->removeEventFilter(&changes);
    }

    // The views' side: page values, invokables and list roles through QML.
    void fromQml()
    {
        // Turns each warning into a failure, so a broken binding or a missing property in the QML
        // below cannot pass unseen.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // The QML side works on the model of this test. The engine does not own the instance; as a
        // local it is gone before cleanup destroys the model.
        qmlRegisterSingletonInstance("settings.Model", 1, 0, "SettingsModel", model_.get());
        qmlRegisterUncreatableMetaObject(settings::Enums::staticMetaObject, "Enums", 1, 0, "Enums",
                                         QStringLiteral("Error: only enums"));
        // Two commands, so that GET,ID lies at index 1 and choosing it in QML has a visible
        // effect.
        emit model_->terminal()->recent()->razero()->add(QStringLiteral("GET,ID"));
        emit model_->terminal()->recent()->razero()->add(QStringLiteral("GET,VER"));

        // Declared before the component and the root object, because it has to outlive both.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import settings.Model
            import Enums
            Item {
                property var toolbar: SettingsModel.mainToolbar
                property int page: toolbar.lastActivePage
                property string picked
                property bool previous
                property string sent
                property int systems: satRepeater.count
                property string firstSystem: satRepeater.count > 0 ? satRepeater.itemAt(0).objectName : ""
                Repeater {
                    id: satRepeater
                    model: SettingsModel.satSystems
                    Item { required property string name; required property color colorSystem
                           required property bool visibleSystem; objectName: name + (visibleSystem ? "+" : "-") }
                }
                function run() {
                    toolbar.lastActivePage = Enums.LastActivePage.Terminal
                    previous = toolbar.isPreviousPage(Enums.LastActivePage.Connect)
                    const recent = SettingsModel.terminal.recent.razero
                    recent.index = 1
                    picked = recent.selected(1)
                    SettingsModel.terminal.endLine.index = 0
                    sent = SettingsModel.terminal.endLine.fullString("GET,PORT", true)
                    SettingsModel.terminal.cmdSent()
                    SettingsModel.appWnd.reset()
                    return SettingsModel.isRazero() && !SettingsModel.isJevano()
                }
            })",
                          QUrl());
        std::unique_ptr<QObject> const root(component.create());
        // On a failed creation the root is null; the component's error text then says why.
        QVERIFY2(root, qPrintable(component.errorString()));
        QVariant result;
        // A function written in QML without types returns a QVariant, so the result has to be
        // fetched as one.
        QVERIFY(QMetaObject::invokeMethod(root.get(), "run", Q_RETURN_ARG(QVariant, result)));
        QVERIFY(result.toBool());
        QCOMPARE(model_->mainToolbar()->lastActivePage(), page(LastActivePage::Terminal));
        // The page property is a binding, so it follows only if the model announced the new page.
        // It was assigned once in QML and never by this test.
        QCOMPARE(root->property("page").toInt(), page(LastActivePage::Terminal));
        QVERIFY(root->property("previous").toBool());
        // Choosing index 1 recorded GET,ID again in front, and the selection read afterwards is
        // that entry.
        QCOMPARE(root->property("picked").toString(), QStringLiteral("GET,ID"));
        QCOMPARE(model_->terminal()->endLine()->sign(), QStringLiteral("None"));
        // Index 0 means no line end, but the call forces one, so CR+LF is appended all the same.
        QCOMPARE(root->property("sent").toString(), QStringLiteral("GET,PORT\r\n"));
        QCOMPARE(root->property("systems").toInt(), 7);
        // The name and the plus sign come from the list roles by name, which covers roleNames as
        // well as the data.
        QCOMPARE(root->property("firstSystem").toString(), QStringLiteral("GPS+"));
    }
};

// A GUI application is needed because the QML test creates Qt Quick items. The moc include belongs
// to the Q_OBJECT classes declared above.
QTEST_MAIN(TestSettingsModel)
#include "tst_settings_model.moc"
