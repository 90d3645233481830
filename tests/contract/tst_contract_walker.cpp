/*
 * Checks support::contract::Contract and Walker against a small tree of QObjects built by hand.
 * tree() assembles the parts, whole or with a chosen fault, and gaps() compares what
 * Walker::gaps() finds in it with the expected messages, in order. Most faults lie in the
 * declarations (a property, signal, slot or argument missing or of another kind), so the values
 * the parts return hardly matter. The remaining tests cover loading contracts, a null model, an
 * unreadable contract and the macro on a whole tree.
 */
#include "support/contract/Walker.h"

#include <QAbstractListModel>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QVariantList>

#include <memory>

using support::contract::Contract;
using support::contract::Walker;

namespace {

// The parts of a small model tree, each also in a faulty form.
class Param : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString value READ name NOTIFY nameChanged)
public:
    using QObject::QObject;
    // Serves both properties, so the one signal covers name and value alike.
    QString name() const { return QStringLiteral("Latitude"); }
signals:
    void nameChanged();
};

// Only `value` is at fault here: it is neither CONSTANT nor has a NOTIFY signal, so a binding to
// it would never refresh. `name` is CONSTANT and gives no gap.
class SilentParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString value READ name)
public:
    using QObject::QObject;
    QString name() const { return {}; }
};

// `lat` is a plain QObject pointer so that tree() can hang either a Param or a SilentParam below
// it.
class Meas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* lat MEMBER lat CONSTANT)
public:
    using QObject::QObject;
    QObject* lat = nullptr;
};

// `index` is a MEMBER property without a READ function, which makes it writable through the
// property system, as the contract's Write kind asks.
class Choice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(int index MEMBER index NOTIFY indexChanged)
public:
    using QObject::QObject;
    QString name() const { return {}; }
    QStringList values() const { return {}; }
    // The contract calls this with two arguments, so the unnamed bool has to stay in the signature
    // although it is not used.
    Q_INVOKABLE QString fullString(QString const& cmd, bool) const { return cmd; }
    int index = 0;
signals:
    void valuesChanged();
    void indexChanged();
};

// Differs from Choice in two ways that count, and gives two gaps: `index` has only a READ
// function, so it can't be written, and fullString() takes one argument instead of two. That
// `values` is CONSTANT here, not notifying, is no gap.
class FixedChoice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QStringList values READ values CONSTANT)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
public:
    using QObject::QObject;
    QString name() const { return {}; }
    QStringList values() const { return {}; }
    int index() const { return 0; }
    Q_INVOKABLE QString fullString(QString const& cmd) const { return cmd; }
signals:
    void indexChanged();
};

class Terminal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active MEMBER active NOTIFY activeChanged)
    Q_PROPERTY(QObject* endLine MEMBER endLine CONSTANT)
    Q_PROPERTY(QObject* meas MEMBER meas CONSTANT)
public:
    using QObject::QObject;
    bool active = false;
    QObject* endLine = nullptr;
    QObject* meas = nullptr;
signals:
    void activeChanged();
    // Nothing emits this; its declaration alone satisfies the contract.
    void cmdSent();
};

// Terminal without cmdSent(). It needs a class of its own because signals belong to the static
// meta-object and can't be taken away from an instance.
class MuteTerminal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active MEMBER active NOTIFY activeChanged)
    Q_PROPERTY(QObject* endLine MEMBER endLine CONSTANT)
    Q_PROPERTY(QObject* meas MEMBER meas CONSTANT)
public:
    using QObject::QObject;
    bool active = false;
    QObject* endLine = nullptr;
    QObject* meas = nullptr;
signals:
    void activeChanged();
};

// A list model without rows. Its roles come from the constructor, so one class serves both the
// whole tree and the one that lacks a role.
class Files : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString selectedName MEMBER selectedName NOTIFY selectedNameChanged)
public:
    explicit Files(QStringList roles, QObject* parent = nullptr)
        : QAbstractListModel(parent)
        , roles_(std::move(roles))
    {
    }
    int count() const { return 0; }
    int rowCount(QModelIndex const& = {}) const override { return 0; }
    QVariant data(QModelIndex const&, int) const override { return {}; }
    // Roles are numbered by position: with "size" removed, "date" moves from Qt::UserRole + 2 to
    // Qt::UserRole + 1. The expected gaps show that only the missing name is reported, not the
    // shifted number.
    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (int i = 0; i < roles_.size(); ++i)
            names.insert(Qt::UserRole + i, roles_.at(i).toUtf8());
        return names;
    }
    QString selectedName;
signals:
    void countChanged();
    void selectedNameChanged();

private:
    QStringList roles_;
};

// An element of `records`. A Param in its place still has a `name` but no update(), which is the
// BadSlot fault.
class Slot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    using QObject::QObject;
    QString name() const { return {}; }
    Q_INVOKABLE void update() {}
};

// The root that satisfies the sample contract. The sub-objects are CONSTANT, so tree() sets their
// fields before the walk and nothing announces a later change.
class Sample : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(QObject* terminal MEMBER terminal CONSTANT)
    Q_PROPERTY(QObject* files MEMBER files CONSTANT)
    Q_PROPERTY(QVariantList records MEMBER records NOTIFY recordsChanged)
public:
    using QObject::QObject;
    bool active() const { return false; }
    QObject* terminal = nullptr;
    QObject* files = nullptr;
    QVariantList records;
public slots:
    void reset() {}
signals:
    void activeChanged();
    void recordsChanged();
    void stopped();
};

// The same root with a sub-object that may change and without `reset()`.
class LooseSample : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(QObject* terminal MEMBER terminal NOTIFY terminalChanged)
    Q_PROPERTY(QObject* files MEMBER files CONSTANT)
    Q_PROPERTY(QVariantList records MEMBER records NOTIFY recordsChanged)
public:
    using QObject::QObject;
    bool active() const { return false; }
    QObject* terminal = nullptr;
    QObject* files = nullptr;
    QVariantList records;
signals:
    void activeChanged();
    // The contract wants this sub-object constant, so even a change that is announced counts as a
    // gap.
    void terminalChanged();
    void recordsChanged();
    void stopped();
};

// NoReset and LooseTerminal both lead to LooseSample, which lacks reset() and has a changeable
// terminal, so either value brings both gaps. A new value needs a branch in tree() and a row in
// gaps_data().
enum class Fault { None, NoReset, LooseTerminal, NoTerminal, NoCmdSent, FixedChoice, SilentParam, NoSizeRole, BadSlot };

// A tree with at most one fault; `holder` owns every part.
QObject* tree(QObject& holder, Fault fault)
{
    auto* meas = new Meas(&holder);
    // The cast gives the conditional a common type; SilentParam and Param pointers don't convert
    // to each other. The same holds for the choice and the records below.
    meas->lat = fault == Fault::SilentParam ? static_cast<QObject*>(new SilentParam(&holder)) : new Param(&holder);
    QObject* endLine = fault == Fault::FixedChoice ? static_cast<QObject*>(new FixedChoice(&holder)) : new Choice(&holder);
    // Stays null for NoTerminal. The expected result is then the single gap "terminal: holds no
    // object", with nothing reported for the members below it.
    QObject* terminal = nullptr;
    if (fault == Fault::NoCmdSent) {
        auto* mute = new MuteTerminal(&holder);
        mute->endLine = endLine;
        mute->meas = meas;
        terminal = mute;
    } else if (fault != Fault::NoTerminal) {
        auto* full = new Terminal(&holder);
        full->endLine = endLine;
        full->meas = meas;
        terminal = full;
    }
    QStringList roles{QStringLiteral("name"), QStringLiteral("size"), QStringLiteral("date")};
    if (fault == Fault::NoSizeRole)
        roles.removeAll(QStringLiteral("size"));
    auto* files = new Files(roles, &holder);
    // Wrapped explicitly as QObject*, so that each variant holds the same type whatever the class
    // of the element. The faulty element is the second, so the expected "records[1].update" also
    // proves that the walk goes on past the first.
    QVariantList records{QVariant::fromValue<QObject*>(new Slot(&holder)),
                       QVariant::fromValue<QObject*>(fault == Fault::BadSlot ? static_cast<QObject*>(new Param(&holder))
                                                                             : new Slot(&holder))};
    if (fault == Fault::NoReset || fault == Fault::LooseTerminal) {
        auto* root = new LooseSample(&holder);
        root->terminal = terminal;
        root->files = files;
        root->records = records;
        return root;
    }
    auto* root = new Sample(&holder);
    root->terminal = terminal;
    root->files = files;
    root->records = records;
    return root;
}

} // namespace

class TestContractWalker : public QObject
{
    Q_OBJECT

private slots:
    void sampleContractReads()
    {
        Contract const contract = Contract::load(QStringLiteral(SAMPLE_CONTRACT));
        QVERIFY2(contract.isValid(), qPrintable(contract.error()));
        // Shapes expand below their member; holders on the way are members.
        QVERIFY(contract.find(QStringLiteral("terminal.endLine.index")) != nullptr);
        // The check above returns from the test on null, so the pointer can be followed here.
        QCOMPARE(contract.find(QStringLiteral("terminal.endLine.index"))->kind, support::contract::Member::Kind::Write);
        QVERIFY(contract.find(QStringLiteral("terminal.endLine.selected"))->optional);
        QCOMPARE(contract.find(QStringLiteral("terminal.meas"))->kind, support::contract::Member::Kind::Object);
        // In a contract path "[]" stands for the elements of a list; a gap found in a model
        // carries the actual index, as in "records[1]".
        QVERIFY(contract.find(QStringLiteral("records[].update")) != nullptr);
        // Compares the whole list, so a duty added to the sample contract has to be added here
        // too.
        QCOMPARE(contract.duties(), QStringList{QStringLiteral("terminal.endLine.fullString: refuses control characters")});
    }

    // One row for each contract, so a failure names the contract and the others still run.
    void everyContractReads_data()
    {
        QTest::addColumn<QString>("name");
        for (char const* name : {"terminalMode", "jevanoConnectivity", "jevanoViewSet", "jevanoLogfile", "jevanoModel", "jevano",
                                 "zavoModel"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyContractReads()
    {
        QFETCH(QString, name);
        Contract const contract = Contract::load(name);
        QVERIFY2(contract.isValid(), qPrintable(contract.error()));
        // Guards against a contract that loads without an error but yields next to nothing.
        QVERIFY(contract.members().size() > 5);
        QVERIFY(!contract.root().isEmpty());
    }

    // Each expected string is only the start of a message, cut before the part that varies or need
    // not be pinned down. The strings stand in the order in which the walker reports the gaps.
    void gaps_data()
    {
        // Passed as int, since QFETCH needs a type known to the meta-type system; gaps() casts it
        // back to Fault.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("whole tree") << int(Fault::None) << QStringList{};
        QTest::newRow("operation removed, sub-object may change") << int(Fault::NoReset)
                                           << QStringList{QStringLiteral("reset: no invokable method, slot or signal on "),
                                                          QStringLiteral("terminal: not constant")};
        QTest::newRow("sub-object missing") << int(Fault::NoTerminal)
                                            << QStringList{QStringLiteral("terminal: holds no object")};
        QTest::newRow("signal removed") << int(Fault::NoCmdSent)
                                        << QStringList{QStringLiteral("terminal.cmdSent: no signal on ")};
        QTest::newRow("read-only choice") << int(Fault::FixedChoice)
                                          << QStringList{QStringLiteral("terminal.endLine.index: not writable"),
                                                         QStringLiteral("terminal.endLine.fullString: no invokable method, slot or signal taking 2 argument(s)")};
        QTest::newRow("silent value") << int(Fault::SilentParam)
                                      << QStringList{QStringLiteral("terminal.meas.lat.value: neither notifies")};
        QTest::newRow("role removed") << int(Fault::NoSizeRole) << QStringList{QStringLiteral("files: no role size")};
        QTest::newRow("element lacks a member") << int(Fault::BadSlot)
                                                << QStringList{QStringLiteral("records[1].update: no invokable")};
    }

    void gaps()
    {
        QFETCH(int, fault);
        QFETCH(QStringList, expected);
        // Owns the tree, so it has to outlive the walk; the parts go with it at the end of the
        // row.
        QObject holder;
        QObject const* model = tree(holder, static_cast<Fault>(fault));
        QStringList const found = Walker::gaps(QStringLiteral(SAMPLE_CONTRACT), model);
        // Comes before the loop for two reasons: an extra gap fails the row, and a missing one
        // returns here, before found.at(i) could run past the end.
        QCOMPARE(found.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(found.at(i).startsWith(expected.at(i)), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void missingModelIsAGap()
    {
        // Without a model there is one gap in total, not one for each member.
        QCOMPARE(Walker::gaps(QStringLiteral(SAMPLE_CONTRACT), nullptr).size(), 1);
        // Here the model is null as well, yet the unreadable contract is what the first gap
        // reports.
        QVERIFY(Walker::gaps(QStringLiteral("no-such-contract"), nullptr).first().contains(QLatin1String("cannot read")));
    }

    void macroPassesOnTheWholeTree()
    {
        QObject holder;
        VIZIZI_VERIFY_CONTRACT(SAMPLE_CONTRACT, tree(holder, Fault::None));
    }
};

// A QCoreApplication is enough, because the tree holds only QObjects and an item model; no display
// is needed.
QTEST_GUILESS_MAIN(TestContractWalker)
#include "tst_contract_walker.moc"
