#include "razero/Protocol.h"

#include "nmea/protocol/Parser.h"
#include "razero/protocol/Confirm.h"
#include "razero/protocol/Parser.h"
#include "receiver/data/control/PollTurns.h"

#include <QPointer>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace razero {

namespace {

// The longest "$", command id, "$" and frame name before the frame's first ",".
constexpr qsizetype longestStart = 12;

// A frame is under way past its name.
bool underWay(receiver::protocol::parser::IState& state)
{
    return state.wait() && state.waitData().block() != 0;
}

// A frame began and has not ended: it is under way, or the parser waits on a
// "$" and a few letters that may begin one (both parsers' first stage); a
// "$" among binary data begins nothing.
bool begun(receiver::protocol::parser::IState& state)
{
    if (!state.wait())
        return false;
    QByteArray const text = state.waitData().data();
    return underWay(state)
           || (text.size() <= longestStart
               && std::all_of(text.cbegin(), text.cend(), [](char c) { return std::isalnum(uchar(c)) || c == '$'; }));
}

// The offset of the first "$" in text from `from` on that begins an answer or
// a message (a command id before them has a "$" of its own), or -1.
qsizetype frameStart(QByteArrayView text, qsizetype from = 0)
{
    // Every sentence has a "$" of its own: each is looked at in place.
    char const* const begin = text.data();
    char const* const end = begin + text.size();
    for (char const* at = begin + qMin(from, text.size()); at < end; ++at) {
        at = static_cast<char const*>(std::memchr(at, '$', end - at));
        if (!at)
            break;
        if (end - at > 4 && (std::memcmp(at + 1, "ANS,", 4) == 0 || std::memcmp(at + 1, "MSG,", 4) == 0))
            return at - begin;
    }
    return -1;
}

} // namespace

Protocol::Protocol(receiver::Signals& hub, receiver::IProtocolObserver& observer)
    : Protocol(hub, observer, std::make_unique<protocol::Parser>([this](QByteArray const& what) { tooLong(what); }),
               std::make_unique<nmea::protocol::Parser>())
{}

Protocol::Protocol(receiver::Signals& hub, receiver::IProtocolObserver& observer,
                   std::unique_ptr<protocol::Parser> razero, std::unique_ptr<nmea::protocol::Parser> nmea)
    : m_hub(hub)
    , m_turns(receiver::data::control::PollTurns::of(hub))
    , m_razeroParser(*razero)
    , m_nmeaParser(*nmea)
    , m_razero(std::move(razero), m_heard)
    , m_nmea(std::move(nmea), m_heard)
    , m_confirm(std::make_unique<protocol::Confirm>(hub, observer))
{
    connect(&m_hub, &receiver::Signals::responsedRawData, this, &Protocol::responsedRawData);
}

Protocol::~Protocol() = default;

void Protocol::confirm(authorization_t /*authorization*/)
{
    m_confirm->start();
}

void Protocol::setDownloadMode(bool /*value*/)
{}

void Protocol::parsedData(QByteArray const& value, QByteArray const& prefix)
{
    emit m_hub.responsed(value, prefix);
}

void Protocol::responsedRawData(QByteArray const& bytes)
{
    // Both parsers run right here: a block costs them far less than handing it
    // to another thread would. Their results wait for the event loop, so no
    // listener runs inside a parse.
    bool const idle = m_results.isEmpty() && m_tooLong.isEmpty() && m_unread.isEmpty();
    qsizetype const before = m_results.size();
    qsizetype const unreadBefore = m_unread.size();
    // The parsers read the block in turn, a piece at a time, so that their
    // results come in the order of the stream: a sentence that came before a
    // frame is heard before it. A block that holds nothing of the receiver's
    // own frames is one piece; either parser reads the same however its
    // bytes are cut.
    for (qsizetype from = 0; from < bytes.size();) {
        qsizetype const to = pieceEnd(bytes, from);
        QByteArray const piece = from == 0 && to == bytes.size() ? bytes : bytes.sliced(from, to - from);
        m_razero.parse(piece);
        placeUnread();
        m_nmea.parse(piece);
        placeUnread();
        from = to;
    }
    // The hub's turns time each answer from its first byte to its last, and
    // wait for one while its frame arrives.
    m_turns.received(m_results.size() - before + m_unread.size() - unreadBefore,
                                                          open());
    if (idle && !(m_results.isEmpty() && m_tooLong.isEmpty() && m_unread.isEmpty()))
        QMetaObject::invokeMethod(this, &Protocol::deliver, Qt::QueuedConnection);
}

qsizetype Protocol::pieceEnd(QByteArray const& bytes, qsizetype from) const
{
    qsizetype const firstLine = bytes.indexOf('\n', from);
    if (firstLine < 0)
        return bytes.size();
    // A "$" and a few letters kept from before may begin a frame with what
    // the piece begins with.
    auto& state = m_razero.state();
    bool const underWay = state.wait()
        && (state.waitData().block() != 0
            || frameStart(state.waitData().data().right(4) + bytes.mid(from, 4)) >= 0);
    if (underWay) {
        // A frame of the receiver's under way ends anywhere: the piece ends
        // before the next line that holds a "$", where a sentence may begin.
        qsizetype const dollar = bytes.indexOf('$', firstLine + 1);
        return dollar < 0 ? bytes.size() : bytes.lastIndexOf('\n', dollar) + 1;
    }
    // Its frames end before the lines after them: the piece ends before the
    // next line that may begin one.
    qsizetype const start = frameStart(bytes, firstLine + 1);
    return start < 0 ? bytes.size() : bytes.lastIndexOf('\n', start) + 1;
}

bool Protocol::open() const
{
    return (begun(m_razero.state()) && !m_razeroParser.awaitsPastItsEnd()) || begun(m_nmea.state());
}

void Protocol::Heard::parsedData(QByteArray const& value, QByteArray const& prefix)
{
    m_protocol.placeUnread();
    m_protocol.m_results.parsedData(value, prefix);
}

void Protocol::placeUnread()
{
    for (quint64 const count = unread(); m_unreadPlaced < count; ++m_unreadPlaced)
        m_unread.append(m_results.size());
}

quint64 Protocol::unread() const
{
    return m_razeroParser.unread() + m_nmeaParser.unread();
}

void Protocol::deliver()
{
    Results results = m_results.take();
    QList<qsizetype> const unread = std::exchange(m_unread, {});
    QByteArrayList const tooLong = std::exchange(m_tooLong, {});
    // A listener may end this object's life on a verdict.
    QPointer<Protocol> const self(this);
    for (qsizetype i = 0, next = 0; i <= results.size(); ++i) {
        for (; next < unread.size() && unread.at(next) <= i; ++next) {
            if (!self)
                return;
            m_turns.unread();
        }
        if (!self)
            return;
        // Each result is the hub's from here on: handed over, not copied.
        if (i < results.size())
            emit m_hub.responsed(std::move(results[i].first), std::move(results[i].second));
    }
    for (QByteArray const& what : tooLong) {
        if (!self)
            return;
        emit m_hub.error(tr("The receiver's answer to %1 was not read: it is longer than %2 bytes")
                             .arg(QString::fromLatin1(what), QString::number(protocol::parser::Message::maxPending)));
    }
}

void Protocol::tooLong(QByteArray const& what)
{
    // Named in a few printable characters, whatever the stream held.
    QByteArray name = what.left(40);
    for (char& c : name) {
        if (c < 0x20 || c > 0x7e)
            c = '?';
    }
    m_tooLong.append(name);
}

} // namespace razero
