#include "razero/Protocol.h"

#include "nmea/protocol/Parser.h"
#include "razero/protocol/Confirm.h"
#include "razero/protocol/Parser.h"
#include "receiver/data/control/PollTurns.h"

#include <QPointer>

#include <algorithm>
#include <cctype>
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

} // namespace

Protocol::Protocol(receiver::Signals& hub, receiver::IProtocolObserver& observer)
    : Protocol(hub, observer, std::make_unique<protocol::Parser>([this](QByteArray const& what) { tooLong(what); }),
               std::make_unique<nmea::protocol::Parser>())
{}

Protocol::Protocol(receiver::Signals& hub, receiver::IProtocolObserver& observer,
                   std::unique_ptr<protocol::Parser> razero, std::unique_ptr<nmea::protocol::Parser> nmea)
    : m_hub(hub)
    , m_razeroParser(*razero)
    , m_nmeaParser(*nmea)
    , m_razero(std::move(razero), m_results)
    , m_nmea(std::move(nmea), m_results)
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
    // The parsers read the block in turn, a piece at a time, each piece
    // ending before the next line that holds a "$" (where a sentence or a
    // frame may begin), so that their results come in the order of the
    // stream: a sentence that came before a frame is heard before it. A long
    // answer's lines go in one piece. Either parser reads the same however
    // its bytes are cut.
    for (qsizetype from = 0; from < bytes.size();) {
        qsizetype to = bytes.size();
        if (qsizetype const end = bytes.indexOf('\n', from); end >= 0) {
            if (qsizetype const dollar = bytes.indexOf('$', end + 1); dollar >= 0)
                to = bytes.lastIndexOf('\n', dollar) + 1;
        }
        QByteArray const piece = from == 0 && to == bytes.size() ? bytes : bytes.sliced(from, to - from);
        // A frame that could not be read ended before what the piece holds
        // when it was under way (its end is the piece's first line), after
        // it otherwise.
        bool const underWayBefore = underWay(m_razero.state()) || underWay(m_nmea.state());
        qsizetype const at = m_results.size();
        quint64 const unread = this->unread();
        m_razero.parse(piece);
        m_nmea.parse(piece);
        for (quint64 i = unread; i < this->unread(); ++i)
            m_unread.append(underWayBefore ? at : m_results.size());
        from = to;
    }
    // The hub's turns time each answer from its first byte to its last, and
    // wait for one while its frame arrives.
    receiver::data::control::PollTurns::of(m_hub).received(m_results.size() - before + m_unread.size() - unreadBefore,
                                                          open());
    if (idle && !(m_results.isEmpty() && m_tooLong.isEmpty() && m_unread.isEmpty()))
        QMetaObject::invokeMethod(this, &Protocol::deliver, Qt::QueuedConnection);
}

bool Protocol::open() const
{
    return (begun(m_razero.state()) && !m_razeroParser.awaitsPastItsEnd()) || begun(m_nmea.state());
}

quint64 Protocol::unread() const
{
    return m_razeroParser.unread() + m_nmeaParser.unread();
}

void Protocol::deliver()
{
    Results const results = m_results.take();
    QList<qsizetype> const unread = std::exchange(m_unread, {});
    QByteArrayList const tooLong = std::exchange(m_tooLong, {});
    // A listener may end this object's life on a verdict.
    QPointer<Protocol> const self(this);
    for (qsizetype i = 0, next = 0; i <= results.size(); ++i) {
        for (; next < unread.size() && unread.at(next) <= i; ++next) {
            if (!self)
                return;
            receiver::data::control::PollTurns::of(m_hub).unread();
        }
        if (!self)
            return;
        if (i < results.size())
            parsedData(results.at(i).first, results.at(i).second);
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
