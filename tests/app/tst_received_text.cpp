#include "Model.h"
#include "connection/port/Port.h"
#include "model/ReceivedText.h"
#include "settings/Collection.h"
#include "support/LoopWatch.h"
#include "support/RecordingHub.h"
#include "support/ScriptedPeer.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using model::ReceivedText;

namespace {

// The main model over throw-away settings, its received text gathered as
// the terminal's output area gathers it, and the blocks the model hands on
// one by one beside it.
struct Fixture
{
    QTemporaryDir dir;
    settings::Collection collection{dir.filePath(QStringLiteral("settings.ini"))};
    support::RecordingHub hub;
    Model model{hub, collection.connection()};
    ReceivedText text;
    QSignalSpy shown{&text, &ReceivedText::shown};
    std::optional<QSignalSpy> blocks;

    explicit Fixture(int limit, bool oneByOne = true)
    {
        if (oneByOne)
            blocks.emplace(&model, &Model::responsedRawData);
        text.setLimit(limit);
        text.setSource(&model);
    }

    void receive(QByteArray const& block) { emit hub.hub().responsedRawData(block); }

    QTimer const& timer() const { return *text.findChild<QTimer*>(); }

    // Showings a millisecond apart rather than an interval: many showings
    // in a short test.
    void showQuickly() { text.findChild<QTimer*>()->setInterval(1); }

    // Shown at the next showing and quiet again.
    bool settle() { return QTest::qWaitFor([this] { return !text.waiting() && !timer().isActive(); }, 5000); }

    QString shownText(qsizetype from = 0) const
    {
        QString all;
        for (qsizetype i = from; i < shown.size(); ++i)
            all += shown.at(i).first().toString();
        return all;
    }

    // What the blocks read one by one gave, from the one at index from on.
    QString blockText(qsizetype from = 0) const
    {
        QString all;
        for (qsizetype i = from; i < blocks->size(); ++i)
            all += QString::fromUtf8(blocks->at(i).first().toByteArray());
        return all;
    }
};

QByteArray randomBytes(qsizetype size, QRandomGenerator& random)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// The stream cut into blocks of 1 to most bytes.
QByteArrayList cut(QByteArray const& stream, int most, quint32 seed)
{
    QRandomGenerator random(seed);
    return support::ScriptedPeer::pieces(stream, most, random);
}

// GGA sentences of about size bytes, each with its line end.
QByteArray sentences(qsizetype size)
{
    QByteArray text;
    for (int i = 0; text.size() < size; ++i)
        text += "$GPGGA," + QByteArray::number(100000 + i) + ".00,5546.3381,N,03737.1824,E,4,24,0.6,152.301,M,"
                "14.212,M,1.0,0001*5C\r\n";
    return text;
}

// The text without its line ends.
QString flat(QString text)
{
    return text.remove(u'\r').remove(u'\n');
}

// The most characters between two line ends.
qsizetype longestLineOf(QString const& text)
{
    qsizetype longest = 0;
    qsizetype line = 0;
    for (QChar const c : text) {
        line = c == u'\r' || c == u'\n' ? 0 : line + 1;
        longest = qMax(longest, line);
    }
    return longest;
}

// Whether the terminal draws c as it is: a line end or tab, printable
// Latin-1, a Cyrillic letter or common punctuation; the one mark for
// everything else.
bool drawnAsItIs(QChar c)
{
    char16_t const u = c.unicode();
    return u == u'\t' || u == u'\n' || u == u'\r' || (u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF)
           || (u >= 0x400 && u <= 0x45F) || (u >= 0x2010 && u <= 0x2022)
           || QStringView(u"\u2026\u2030\u2039\u203A\u20AC\u2116\u2122\u2029").contains(c);
}

// The characters the terminal may draw at all, the mark among them.
constexpr qsizetype drawnCharacters = 3 + 95 + 96 + 96 + 19 + 8 + 1;

// text as the terminal draws it: a character it does not draw (a surrogate
// pair is one) is the mark.
QString drawn(QString const& text)
{
    QString marked;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
            ++at;
        marked += drawnAsItIs(text.at(at)) ? text.at(at) : QChar(QChar::ReplacementCharacter);
    }
    return marked;
}

// RTCM 3 frames of about size bytes, as a base sends its corrections: the
// preamble, a length, a random payload in which "$" and "\r\n" turn up, and
// a checksum.
QByteArray corrections(qsizetype size, QRandomGenerator& random)
{
    QByteArray frames;
    while (frames.size() < size) {
        int const length = random.bounded(20, 1024);
        QByteArray payload = randomBytes(length, random);
        payload.replace(random.bounded(length), 1, "$");
        payload.replace(random.bounded(length - 1), 2, "\r\n");
        frames += char(0xD3);
        frames += char(length >> 8);
        frames += char(length & 0xFF);
        frames += payload + randomBytes(3, random);
    }
    return frames;
}

// The newest limit characters, from a character's start.
QString newest(QString const& text, int limit)
{
    if (text.size() <= limit)
        return text;
    qsizetype cut = text.size() - limit;
    if (text.at(cut).isLowSurrogate() && text.at(cut - 1).isHighSurrogate())
        ++cut;
    return text.sliced(cut);
}

} // namespace

class TestReceivedText : public QObject
{
    Q_OBJECT

private slots:
    // A burst of blocks after a quiet spell: the first is shown at once, the
    // rest at the next showing, as one text: the newest limit characters of
    // what the blocks read one by one gave, as the terminal draws them.
    void burstShowsWhatTheBlocksGave_data()
    {
        QTest::addColumn<QByteArrayList>("burst");
        QTest::addColumn<int>("limit");
        QRandomGenerator random(504);
        QByteArray lines;
        for (int i = 0; i < 3000; ++i)
            lines += "$GPGGA,line " + QByteArray::number(i) + ",5546.3381,N,03737.1824,E,4,24,0.6*5B\r\n";
        QTest::newRow("NMEA lines in blocks of a socket") << cut(lines, 4086, 1) << 100000;
        QTest::newRow("NMEA lines over the limit") << cut(lines, 4086, 2) << 1000;
        QByteArrayList binary;
        for (int i = 0; i < 300; ++i)
            binary << randomBytes(4086, random);
        QTest::newRow("random bytes") << binary << 100000;
        QTest::newRow("random bytes, small limit") << binary << 777;
        QByteArray const words = QByteArray("Привет, € and 😀 ✓ ").repeated(400);
        QTest::newRow("characters cut between blocks") << cut(words, 3, 3) << 100000;
        QTest::newRow("characters cut at the limit") << cut(words, 5, 4) << 11;
        QTest::newRow("one character kept") << cut(words, 7, 5) << 1;
        QTest::newRow("a pair at the limit") << QByteArrayList{"ab", "\xF0\x9F", "\x98\x80", "c"} << 2;
        QByteArray broken;
        for (int i = 0; i < 2000; ++i)
            broken += QByteArrayList{"\xE9", "\xC3", "\xF0\x9F", "\x80", "ok", "\xE2\x82", "\xFF"}.at(i % 7);
        QTest::newRow("malformed sequences") << cut(broken, 4, 6) << 33;
        QTest::newRow("a block over the limit") << QByteArrayList{lines.left(5000), lines.mid(5000, 20000)} << 10;
    }

    void burstShowsWhatTheBlocksGave()
    {
        QFETCH(QByteArrayList, burst);
        QFETCH(int, limit);
        Fixture f(limit);
        f.receive("first\n");
        QCOMPARE(f.shown.size(), 1);
        QCOMPARE(f.shownText(), newest(QStringLiteral("first\n"), limit));
        for (QByteArray const& block : std::as_const(burst))
            f.receive(block);
        QCOMPARE(f.shown.size(), 1);
        QVERIFY(f.text.waiting());
        QVERIFY(f.settle());
        QCOMPARE(f.shown.size(), 2);
        QString const text = f.shown.at(1).first().toString();
        QVERIFY(text.size() <= limit);
        QCOMPARE(text, newest(drawn(f.blockText(1)), limit));
    }

    // Text cut to the limit starts at a character: a character beyond the
    // basic plane (a surrogate pair) is one mark, never half of one.
    void cutAtACharacter_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("expected");
        QByteArray const face = "\xF0\x9F\x98\x80";
        QString const mark(QChar::ReplacementCharacter);
        QTest::newRow("pair at the cut") << "ab" + face + "c" << 2 << mark + "c";
        QTest::newRow("pair just inside") << "ab" + face + "c" << 3 << "b" + mark + "c";
        QTest::newRow("pair just outside") << "ab" + face + "c" << 1 << QStringLiteral("c");
        QTest::newRow("pairs only, odd limit") << face + face + face << 5 << mark + mark + mark;
        QTest::newRow("room for the pair") << "x" + face << 1 << mark;
    }

    void cutAtACharacter()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, limit);
        QFETCH(QString, expected);
        Fixture f(limit);
        f.receive(bytes);
        QCOMPARE(f.shownText(), expected);
    }

    // A stream that keeps coming is shown once an interval; after a quiet
    // interval the next block is shown at once again.
    void showsOnceAnIntervalAndAtOnceAfterQuiet()
    {
        Fixture f(100000);
        QElapsedTimer clock;
        clock.start();
        f.receive("a");
        QCOMPARE(f.shownText(), QStringLiteral("a"));
        f.receive("b");
        f.receive("c");
        QCOMPARE(f.shown.size(), 1);
        QVERIFY(QTest::qWaitFor([&] { return f.shown.size() == 2; }, 5000));
        // Coarse timers may fire up to 5 % early.
        QVERIFY2(clock.elapsed() >= ReceivedText::interval * 9 / 10, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(f.shown.at(1).first().toString(), QStringLiteral("bc"));
        QVERIFY(f.settle());
        QCOMPARE(f.shown.size(), 2);
        f.receive("d");
        QCOMPARE(f.shown.size(), 3);
        QCOMPARE(f.shown.at(2).first().toString(), QStringLiteral("d"));
    }

    // The stream breaks where the port closes and where blocks came that
    // nobody took: a character left unfinished there is dropped, as the
    // blocks read one by one drop it; what waited is still shown.
    void streamBreaks_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        QString const bad = QStringLiteral("\uFFFD");
        QTest::newRow("split é") << QStringList{"c3", "a978"} << QStringLiteral("\u00e9x");
        QTest::newRow("port closed inside é") << QStringList{"61c3", "close", "a978"} << "a" + bad + "x";
        QTest::newRow("port closed while waiting")
            << QStringList{"61", "62c3", "close", "a978"} << "ab" + bad + "x";
        QTest::newRow("blocks nobody took") << QStringList{"61c3", "off", "7a7a", "on", "a9"} << "a" + bad;
        QTest::newRow("off and on with nothing between") << QStringList{"61c3", "off", "on", "a9"} << "a\u00e9";
        QTest::newRow("waiting text shown after off")
            << QStringList{"61", "62", "off", "63"} << QStringLiteral("ab");
    }

    void streamBreaks()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        Fixture f(100);
        for (QString const& step : std::as_const(steps)) {
            if (step == QLatin1String("close"))
                f.hub.disconnectDevice();
            else if (step == QLatin1String("off"))
                f.text.setSource(nullptr);
            else if (step == QLatin1String("on"))
                f.text.setSource(&f.model);
            else
                f.receive(QByteArray::fromHex(step.toLatin1()));
        }
        QVERIFY(f.settle());
        QCOMPARE(f.shownText(), expected);
    }

    // Dropping what waits keeps the start of a character for the bytes that
    // finish it; text appended by hand reads as its UTF-8 bytes.
    void dropKeepsAnUnfinishedCharacter()
    {
        Fixture f(100);
        f.receive("a");
        f.receive("b\xC3");
        QVERIFY(f.text.waiting());
        f.text.drop();
        QVERIFY(!f.text.waiting());
        f.receive("\xA9");
        f.text.append(QStringLiteral("Привет"));
        QVERIFY(f.settle());
        QCOMPARE(f.shownText(), QStringLiteral("a\u00e9Привет"));
    }

    // No room: nothing is kept and nothing shown.
    void noRoomKeepsNothing()
    {
        Fixture f(0);
        f.receive("abc");
        QVERIFY(!f.text.waiting());
        QCOMPARE(f.shown.size(), 0);
        f.text.setLimit(5);
        f.receive("abcdefgh");
        QCOMPARE(f.shownText(), QStringLiteral("defgh"));
    }

    void longLinesComeInPieces_data()
    {
        QTest::addColumn<QByteArray>("stream");
        // Whether the lines are shown as they came.
        QTest::addColumn<bool>("asTheyCame");
        QByteArray const whole = sentences(4 * 1024 * 1024);
        QByteArray endless = whole;
        endless.replace("\r\n", "");
        // A sentence in a thousand keeps its line end; the rest are cut at
        // random places, as a wrong line rate gives.
        QRandomGenerator random(11);
        QByteArray cut;
        for (QByteArray const& line : endless.split('$')) {
            QByteArray const sentence = '$' + line;
            if (random.bounded(1000) == 0)
                cut += sentence + "\r\n";
            else
                cut += sentence.left(random.bounded(1, int(sentence.size()) + 1));
        }
        QTest::newRow("whole lines") << whole << true;
        QTest::newRow("sentences without line ends") << endless << false;
        QTest::newRow("sentences cut, a line end in a thousand") << cut << false;
        QTest::newRow("characters of several bytes, no line ends")
            << QByteArray("\xE2\x9C\x93 \xC3\xA9 \xD0\x9F\xD1\x80\xD0\xB8").repeated(300000) << false;
    }

    void longLineBreaksBetweenCharacters_data()
    {
        QTest::addColumn<QByteArrayList>("blocks");
        QTest::addColumn<int>("longestLine");
        QTest::addColumn<QString>("expected");
        QByteArray const face = "\xF0\x9F\x98\x80";
        // A character beyond the basic plane is drawn as one mark.
        QString const faceText(QChar::ReplacementCharacter);
        QTest::newRow("lines as they come") << QByteArrayList{"abcdefg"} << 0 << QStringLiteral("abcdefg");
        QTest::newRow("a line in pieces") << QByteArrayList{"abcdefg"} << 3 << QStringLiteral("abc\ndef\ng");
        QTest::newRow("a line just long enough") << QByteArrayList{"abc\r\nde"} << 3 << QStringLiteral("abc\r\nde");
        QTest::newRow("line ends of each kind")
            << QByteArrayList{"abcd\rabcd\nab\xE2\x80\xA9" "abcd"} << 3
            << QString::fromUtf8("abc\nd\rabc\nd\nab\u2029abc\nd");
        QTest::newRow("a line over several blocks") << QByteArrayList{"ab", "cd", "ef\ng", "hijk"} << 3
                                                    << QStringLiteral("abc\ndef\nghi\njk");
        QTest::newRow("a pair stays whole") << QByteArrayList{"ab" + face + face + "c"} << 3
                                            << "ab" + faceText + "\n" + faceText + "c";
        QTest::newRow("a pair split between blocks")
            << QByteArrayList{"abc\xF0\x9F", "\x98\x80" "d"} << 3 << "abc\n" + faceText + "d";
        QTest::newRow("after its last comma") << QByteArrayList{"a,bc,defgh,ij"} << 6
                                              << QStringLiteral("a,bc,\ndefgh,\nij");
        QTest::newRow("after its last blank") << QByteArrayList{"ab cd efghij"} << 7
                                              << QStringLiteral("ab cd \nefghij");
        QTest::newRow("a comma and a pair after it") << QByteArrayList{"ab," + face + "cd"} << 4
                                                     << "ab,\n" + faceText + "cd";
        QTest::newRow("a comma shown before: at the limit") << QByteArrayList{"ab,", "cdefg"} << 4
                                                            << QStringLiteral("ab,c\ndefg");
    }

    // A line longer than longestLine characters goes on in a new line,
    // after its last comma or blank where the text shown at once has one
    // (no value or word is cut), else at the limit; a character (also a
    // surrogate pair) is never split, and a line end of any kind the text
    // view reads starts a new line.
    void longLineBreaksBetweenCharacters()
    {
        QFETCH(QByteArrayList, blocks);
        QFETCH(int, longestLine);
        QFETCH(QString, expected);
        Fixture f(1000);
        f.text.setLongestLine(longestLine);
        for (QByteArray const& block : std::as_const(blocks))
            f.receive(block);
        QVERIFY(f.settle());
        QCOMPARE(f.shownText(), expected);
        // A view cleared starts a new line.
        f.text.drop();
        f.receive("xyz");
        QVERIFY2(f.shownText().endsWith(QStringLiteral("xyz")), qPrintable(f.shownText()));
    }

    // A stream at 2 MB/s as a device sends it: the text a view builds of
    // what is shown (a text of the limit or more replaces what it holds)
    // has no line longer than longestLine, so that a view drawing the lines
    // in sight draws as much as for whole lines; nothing but line ends is
    // added, and whole lines come as they came.
    void longLinesComeInPieces()
    {
        QFETCH(QByteArray, stream);
        QFETCH(bool, asTheyCame);
        int const limit = 100000;
        int const longestLine = 256;
        Fixture f(limit, false);
        f.text.setLongestLine(longestLine);
        QString view;
        qsizetype longest = 0;
        connect(&f.text, &ReceivedText::shown, &f.text, [&](QString const& text) {
            view = text.size() >= limit ? text : view + text;
            if (view.size() > 2 * limit)
                view = view.right(limit);
            longest = qMax(longest, longestLineOf(view));
        });

        // 20 kB every 10 ms, until a few showings have come.
        QByteArray sent;
        qsizetype at = 0;
        QTimer feed;
        connect(&feed, &QTimer::timeout, &f.text, [&] {
            QByteArray const block = stream.mid(at, 20000);
            at = (at + block.size()) % stream.size();
            sent += block;
            f.receive(block);
        });
        feed.start(10);
        QVERIFY(QTest::qWaitFor([&] { return f.shown.size() >= 4; }, 30000));
        feed.stop();
        QVERIFY(f.settle());

        for (auto const& shown : std::as_const(f.shown))
            QVERIFY(shown.first().toString().size() <= limit);
        QString all = QString::fromUtf8(sent);
        // The last block may end inside a character, which waits for the
        // rest of it.
        while (all.endsWith(QChar::ReplacementCharacter))
            all.chop(1);
        all = drawn(all);
        QVERIFY(view.size() >= limit);
        if (asTheyCame)
            QCOMPARE(view.right(limit), all.right(limit));
        else
            QVERIFY2(longest <= longestLine, qPrintable(QString::number(longest)));
        QVERIFY(flat(all).endsWith(flat(view)));
        // As many lines as whole lines of the same text would give.
        QVERIFY(view.count(u'\n') >= view.size() / (longestLine + 1));
    }

    // Whatever bytes come, the text shown holds only the characters the
    // terminal draws, a few hundred: binary output brings no glyph that
    // text does not. Line ends come as they came.
    void binaryDrawsFewCharacters_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QRandomGenerator random(3);
        QTest::newRow("RTCM 3 corrections") << corrections(1024 * 1024, random);
        QTest::newRow("random bytes") << randomBytes(1024 * 1024, random);
        QByteArray controls;
        for (int c = 0; c < 0x20; ++c)
            controls += char(c);
        controls += '\x7F';
        // The controls of Latin-1, in UTF-8, and U+2028.
        for (int c = 0x80; c < 0xA0; ++c)
            controls += QString(QChar(c)).toUtf8();
        controls += "\xE2\x80\xA8";
        QTest::newRow("control characters") << controls.repeated(100);
    }

    void binaryDrawsFewCharacters()
    {
        QFETCH(QByteArray, stream);
        Fixture f(4 * 1024 * 1024);
        for (QByteArray const& block : cut(stream, 4086, 9))
            f.receive(block);
        QVERIFY(f.settle());
        QString const text = f.shownText();
        QSet<QChar> distinct;
        for (QChar const c : text) {
            QVERIFY2(drawnAsItIs(c) || c == QChar::ReplacementCharacter,
                     qPrintable(QString::number(c.unicode(), 16)));
            distinct.insert(c);
        }
        QVERIFY2(distinct.size() <= drawnCharacters, qPrintable(QString::number(distinct.size())));
        QCOMPARE(text.count(u"\r\n"), QString::fromLatin1(stream).count(u"\r\n"));
    }

    // Latin and Cyrillic text comes whole, wherever the showings cut it,
    // and binary bytes between are each one mark.
    void textStaysWholeAtEveryCut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QString const mark(QChar::ReplacementCharacter);
        QTest::newRow("lines with a frame between")
            << "Привет, мир! Grüße – «ok» №5\r\n\xD3" + QByteArray(1, '\0') + "\x13\x1B$GPGGA,ёЁ\r\n"
            << "Привет, мир! Grüße – «ok» №5\r\n" + mark.repeated(4) + "$GPGGA,ёЁ\r\n";
        QTest::newRow("a frame inside a word")
            << QByteArray("Ош\xD3\x01\xFFибка € \xE4\xB8\xAD é\x7F\tъ")
            << "Ош" + mark.repeated(3) + "ибка € " + mark + " é" + mark + "\tъ";
    }

    void textStaysWholeAtEveryCut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        for (qsizetype at = 1; at < bytes.size(); ++at) {
            Fixture f(1000);
            f.showQuickly();
            f.receive(bytes.first(at));
            // Shown at once, but for the start of a character.
            QVERIFY(QTest::qWaitFor([&] { return !f.text.waiting(); }, 5000));
            f.receive(bytes.sliced(at));
            QVERIFY(f.settle());
            QCOMPARE(f.shownText(), expected);
        }
    }

    // A flood between two showings keeps only what the view keeps: the
    // memory in use stays flat, however much comes, in whole reads of a
    // socket or a few bytes a block as a device hands out its lines, each
    // block read into room for a whole read as the port reads it.
    void floodKeepsMemoryFlat_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("least");
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("blocks");
        QRandomGenerator random(7);
        int const whole = int(connection::port::Port::blockSize);
        // 40 MB within one interval.
        QTest::newRow("whole reads of random bytes") << randomBytes(64 * whole, random) << whole << whole << 10000;
        // 1 MB in 100000 blocks.
        QTest::newRow("lines a few bytes a block") << sentences(200000) << 1 << 20 << 100000;
    }

    void floodKeepsMemoryFlat()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, least);
        QFETCH(int, most);
        QFETCH(int, blocks);
        Fixture f(100000, false);
        QRandomGenerator random(8);
        f.receive("first");
        qint64 const before = support::LoopWatch::memoryBytes();
        qint64 largest = before;
        qsizetype at = 0;
        for (int i = 0; i < blocks; ++i) {
            qsizetype const size = qMin(stream.size() - at, qsizetype(random.bounded(least, most + 1)));
            QByteArray block;
            block.reserve(connection::port::Port::blockSize);
            block.append(stream.mid(at, size));
            at = (at + size) % stream.size();
            f.receive(block);
            if (i % 500 == 0)
                largest = qMax(largest, support::LoopWatch::memoryBytes());
        }
        QVERIFY(f.text.waiting());
        QVERIFY2(largest - before < 4 * 1024 * 1024, qPrintable(QString::number(largest - before)));
        QVERIFY(f.settle());
        QCOMPARE(f.shown.size(), 2);
        QCOMPARE(f.shown.at(1).first().toString().size(), 100000);
    }
};

QTEST_GUILESS_MAIN(TestReceivedText)
#include "tst_received_text.moc"
