/*
 * Checks the protocol layer from its small parts up to the whole. State, Wait and Result are
 * tested alone for their starting values and for what each setter leaves behind, and the msgs
 * registry for lookup and ownership. Core is then driven by a toy parser that yields one frame per
 * call, so a single parse() has to call it repeatedly, and the finished frames are read back from
 * a Collector. A frame cut off by the end of a block survives only as the wait data in the
 * parser's state, which the next block is joined to.
 */
#include "receiver/protocol/Collector.h"
#include "receiver/protocol/Core.h"
#include "receiver/protocol/parser/Result.h"
#include "receiver/protocol/parser/State.h"
#include "receiver/protocol/parser/msgs.h"
#include "receiver/protocol/parser/state/Wait.h"

#include <QTest>

using receiver::protocol::parser::IState;
using receiver::protocol::parser::State;
using receiver::protocol::parser::state::IWait;

namespace {

// A toy incremental parser over frames "prefix:body;" to drive the core: it
// keeps its place in the block and the text of a frame split over blocks.
class LineParser : public receiver::protocol::IParser
{
public:
    int calls = 0;

    // Reads at most one frame per call. For "a:1;b:2;c:3;" (12 bytes) m_pos goes 4, 8, 12 over
    // three calls, and the last one sets m_done.
    void process(QByteArray const& block) override
    {
        ++calls;
        // The block before was used up, so this call brings a new one and reading starts at its
        // first byte.
        if (m_done) {
            m_pos = 0;
            m_done = false;
        }
        // While waiting, the kept text goes in front of the new block; otherwise reading goes on
        // at m_pos in the same block.
        QByteArray text = m_state.wait() ? m_state.waitData().data() + block : block.mid(m_pos);
        qsizetype const end = text.indexOf(';');
        if (end < 0) {
            // Keeps all the text so far, not just the new block, so a frame may be spread over
            // more than two blocks.
            m_state.setWait(0, {}, text);
            m_done = true;
            return;
        }
        QByteArray const frame = text.left(end);
        qsizetype const colon = frame.indexOf(':');
        m_result.setPrefix(frame.left(colon));
        m_result.setBody(frame.mid(colon + 1));
        m_state.setComplete();
        // What follows the ';' lies wholly in the current block, so counting back from the block's
        // end gives the right place even when text begins with kept bytes. With "b:2" kept and the
        // block "2;c:3;", text has 9 bytes and ';' is at 4, which gives 6 - 4 = 2, the start of
        // "c:3;".
        m_pos = block.size() - (text.size() - end - 1);
        m_done = m_pos >= block.size();
    }
    // A waiting parser is finished too: it can do nothing more until another block comes.
    bool finished() const override { return m_state.wait() || m_done; }
    IState& state() override { return m_state; }
    receiver::protocol::parser::IResult& result() override { return m_result; }

private:
    State m_state;
    receiver::protocol::parser::Result m_result;
    qsizetype m_pos = 0;
    // Starts true so that the very first call takes the path of a new block.
    bool m_done = true;
};

// Counts its living objects in alive, across all derived handlers, which lets the registry test
// see both how many are kept and that they are destroyed.
struct Handler : receiver::protocol::parser::IMessage
{
    explicit Handler(char const* id) : m_id(id) { ++alive; }
    ~Handler() override { --alive; }
    QByteArray id() const override { return m_id; }
    QByteArrayView id_view() const override { return m_id; }
    void process(QByteArrayView, IState&, receiver::protocol::parser::IResult&) override {}
    static inline int alive = 0;
    // id_view() points into this array, so a view is valid only as long as its handler.
    QByteArray const m_id;
};
struct Abc : Handler { Abc() : Handler("ABC") {} };
struct Xyz : Handler { Xyz() : Handler("XYZ") {} };
// Has the id of Abc but a type of its own, so a dynamic_cast can tell which of the two was kept.
struct OtherAbc : Handler { OtherAbc() : Handler("ABC") {} };

} // namespace

class TestProtocolCore : public QObject
{
    Q_OBJECT

private slots:
    void newStateIsIdleWithNothingPending()
    {
        State state;
        QVERIFY(state.idle());
        QVERIFY(!state.complete() && !state.error() && !state.wait());
        QCOMPARE(state.waitData().block(), IWait::Nothing);
        // Pins the number behind IWait::Nothing as well, so renumbering the constant fails here.
        QCOMPARE(state.waitData().block(), 4);
        QVERIFY(state.waitData().name().isEmpty() && state.waitData().data().isEmpty());
    }

    // The setter number selects a case in the second switch of the test. The waitCleared value of
    // the "wait" row is not looked at, as that setter brings wait data of its own.
    void exactlyOneFlagAfterEverySetter_data()
    {
        QTest::addColumn<int>("setter");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("waitCleared");
        QTest::newRow("idle") << 0 << "idle" << true;
        QTest::newRow("complete") << 1 << "complete" << true;
        QTest::newRow("wait") << 2 << "wait" << false;
        QTest::newRow("error") << 3 << "error" << true;
        QTest::newRow("error, clear") << 4 << "error" << true;
        QTest::newRow("error, keep") << 5 << "error" << false;
        QTest::newRow("error text") << 6 << "error" << true;
        QTest::newRow("error text, clear") << 7 << "error" << true;
        QTest::newRow("error text, keep") << 8 << "error" << false;
    }
    void exactlyOneFlagAfterEverySetter()
    {
        QFETCH(int, setter);
        QFETCH(QString, flag);
        QFETCH(bool, waitCleared);
        // Start from every other state so that each setter is seen clearing
        // whichever flag was set before.
        for (int before = 0; before < 4; ++before) {
            State state;
            state.setWait(1, "ANS", "pending");
            switch (before) {
            case 0: state.setIdle(); break;
            case 1: state.setComplete(); break;
            case 2: break;
            default: state.setError(false); break;
            }
            // The wait data in place when the setter runs; the rows that keep it must find 2,
            // "ANS" and "pending" again below.
            state.setWait(2, "ANS", "pending");
            // Setters 6 to 8 pass a text, which is expected in the debug log. QTest also fails the
            // test when an announced message does not come, so this checks the logging too.
            if (setter >= 6)
                QTest::ignoreMessage(QtDebugMsg, "bad frame");
            switch (setter) {
            case 0: state.setIdle(); break;
            case 1: state.setComplete(); break;
            case 2: state.setWait(3, "MSG", "text"); break;
            case 3: state.setError(); break;
            case 4: state.setError(true); break;
            case 5: state.setError(false); break;
            // A bare char literal would convert to bool before it converts to QString, so the text
            // must already be a QString to reach the text overload.
            case 6: state.setError(QStringLiteral("bad frame")); break;
            case 7: state.setError(QStringLiteral("bad frame"), true); break;
            default: state.setError(QStringLiteral("bad frame"), false); break;
            }
            // The sum rules out two flags at once and none at all; the four lines after it tell
            // which one is set.
            QCOMPARE(int(state.idle()) + int(state.complete()) + int(state.error()) + int(state.wait()), 1);
            QCOMPARE(state.idle(), flag == "idle");
            QCOMPARE(state.complete(), flag == "complete");
            QCOMPARE(state.error(), flag == "error");
            QCOMPARE(state.wait(), flag == "wait");
            auto const& wait = state.waitData();
            if (setter == 2) {
                QCOMPARE(wait.block(), 3);
                QCOMPARE(wait.name(), QByteArray("MSG"));
                QCOMPARE(wait.data(), QByteArray("text"));
            } else if (waitCleared) {
                QCOMPARE(wait.block(), IWait::Nothing);
                QVERIFY(wait.name().isEmpty() && wait.data().isEmpty());
            } else {
                QCOMPARE(wait.block(), 2);
                QCOMPARE(wait.name(), QByteArray("ANS"));
                QCOMPARE(wait.data(), QByteArray("pending"));
            }
        }
    }

    void waitClearRestoresNew()
    {
        receiver::protocol::parser::state::Wait wait;
        // Every field gets a value other than its starting one, block 0 instead of 4, so that
        // clear() has something to undo.
        wait.setBlock(0);
        wait.setName("MSG");
        wait.setData("$MS");
        wait.clear();
        QCOMPARE(wait.block(), 4);
        QVERIFY(wait.name().isEmpty() && wait.data().isEmpty());
    }

    void resultStartsEmptyAndClears()
    {
        receiver::protocol::parser::Result result;
        // A new or cleared result has the body size -1, which keeps it apart from a body of 0
        // bytes.
        QCOMPARE(result.bodySize(), -1LL);
        QVERIFY(result.header().isEmpty() && result.body().isEmpty() && result.prefix().isEmpty());
        result.setHeader("ANS,GET,VER,5\r\n");
        result.setBody("1.2.3");
        result.setPrefix("VER");
        result.setBodySize(5);
        QCOMPARE(result.body_view(), QByteArrayView("1.2.3"));
        QCOMPARE(result.prefix_view(), QByteArrayView("VER"));
        QCOMPARE(result.header(), QByteArray("ANS,GET,VER,5\r\n"));
        result.clear();
        QCOMPARE(result.bodySize(), -1LL);
        QVERIFY(result.header_view().isEmpty() && result.body_view().isEmpty() && result.prefix_view().isEmpty());
    }

    void coreReportsEveryFrameOfABlockInOrder()
    {
        receiver::protocol::Collector collector;
        auto parser = std::make_unique<LineParser>();
        // The core takes the parser over, so a plain pointer is kept for looking at it later; it
        // is good only while core lives.
        auto* raw = parser.get();
        receiver::protocol::Core core(std::move(parser), collector);
        core.parse("a:1;b:2;c:3;");
        using Item = receiver::protocol::Collector::Item;
        // An Item holds the body first and the prefix second, so "a:1" is listed as {"1", "a"}.
        QCOMPARE(collector.take(), QList<Item>({{"1", "a"}, {"2", "b"}, {"3", "c"}}));
        // The result is emptied and the state idle after each delivery.
        QVERIFY(raw->state().idle());
        QCOMPARE(raw->result().bodySize(), -1LL);
        QVERIFY(raw->result().body().isEmpty());
        // take() also empties the collector, so a second call right after the first gives nothing.
        QVERIFY(collector.take().isEmpty());
    }

    // Frame b is spread over three blocks, "b:", "2" and "2;", and must come out once, as "22".
    // The middle block completes nothing and so delivers nothing.
    void coreCompletesAFrameWithTheNextBlock()
    {
        receiver::protocol::Collector collector;
        receiver::protocol::Core core(std::make_unique<LineParser>(), collector);
        using Item = receiver::protocol::Collector::Item;
        core.parse("a:1;b:");
        QCOMPARE(collector.take(), QList<Item>({{"1", "a"}}));
        core.parse("2");
        QVERIFY(collector.take().isEmpty());
        core.parse("2;c:3;");
        QCOMPARE(collector.take(), QList<Item>({{"22", "b"}, {"3", "c"}}));
    }

    // The inner braces end the registry's life before the last check, which expects its handlers
    // to be gone with it.
    void registryFindsHandlersByTheirIdAndOwnsThem()
    {
        {
            receiver::protocol::parser::msgs<receiver::protocol::parser::IMessage, Abc, Xyz, OtherAbc> handlers;
            QCOMPARE(Handler::alive, 2); // a second handler for the same id is not kept
            QVERIFY(handlers.find("ABC"));
            QVERIFY(dynamic_cast<Abc*>(handlers.find("ABC"))); // the first of two equal ids holds
            QVERIFY(dynamic_cast<Xyz*>(handlers.find(QByteArray("XYZ"))));
            // Only the whole id matches, in the same case: neither its beginning nor its lower
            // case form finds the handler.
            QVERIFY(!handlers.find("AB"));
            QVERIFY(!handlers.find("abc"));
            QVERIFY(!handlers.find({}));
        }
        QCOMPARE(Handler::alive, 0);
    }
};

// Runs the tests with a QCoreApplication and no GUI. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestProtocolCore)
#include "tst_protocol_core.moc"
