#include "receiver/data/control/PollTurns.h"

#include "receiver/Signals.h"
#include "receiver/data/control/Poll.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace receiver::data::control {

namespace {

// A sentence rather than a tagged answer: its body starts with its own name
// ("GPGGA,...") or is a Razero message ("MSG,SA6,...").
bool sentence(QByteArray const& body, QByteArray const& prefix)
{
    return body.startsWith("MSG,") || (!prefix.isEmpty() && body.size() > prefix.size() && body.startsWith(prefix) && body.at(prefix.size()) == ',');
}

PollTurns::Answers taggedWith(QByteArray id)
{
    return [id = std::move(id)](QByteArray const& prefix) { return prefix == id; };
}

// Where a command starts after its id ("$<id>$...") or its "$".
qsizetype commandAt(QByteArray const& line)
{
    qsizetype const second = line.indexOf('$', 1);
    qsizetype const comma = line.indexOf(',');
    return second > 0 && (comma < 0 || second < comma) ? second + 1 : 1;
}

// What answers a command: a tagged one its id, "$GET,MSG,GGA" that message
// from any talker, anything else an untagged verdict.
PollTurns::Answers answersOf(QByteArray const& line)
{
    if (qsizetype const at = commandAt(line); at > 1)
        return taggedWith(line.mid(1, at - 2));
    QByteArray const message = "$GET,MSG,";
    if (!line.startsWith(message))
        return taggedWith({});
    QByteArray const name = line.mid(message.size()).trimmed();
    return [name](QByteArray const& prefix) { return prefix == name || (prefix.size() == name.size() + 2 && prefix.endsWith(name)); };
}

} // namespace

PollTurns& PollTurns::of(receiver::Signals& hub, Clock clock)
{
    auto* turns = hub.findChild<PollTurns*>(QString(), Qt::FindDirectChildrenOnly);
    turns = turns ? turns : new PollTurns(hub);
    if (clock)
        turns->m_now = std::move(clock);
    return *turns;
}

PollTurns::PollTurns(receiver::Signals& hub)
    : QObject(&hub)
    , m_hub(hub)
{
    m_clock.start();
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &PollTurns::expire);
    connect(&hub, &receiver::Signals::send, this, &PollTurns::sent);
    connect(&hub, &receiver::Signals::responsed, this, &PollTurns::heard);
    connect(&hub, &receiver::Signals::disconnected, this, &PollTurns::disconnected);
}

void PollTurns::read(QObject& owner, QByteArray const& id, QByteArray const& line, Went went, bool inTurn)
{
    auto const mine = [&](Owner const& o) { return !o.poll && o.object == &owner && o.id == id; };
    if (auto const it = m_lines.find(line); it != m_lines.end()) {
        for (Owner& o : it->second.owners) {
            // Still asked: by a request out that answers it, or about to be.
            if (mine(o) && (!o.out || it->second.held > m_lastCommand)) {
                // Asked after a command: only a request sent after it serves it.
                o.after = m_lastCommand;
                o.due = 0;
                o.inTurn = o.inTurn && inTurn;
                return next();
            }
        }
    }
    drop(mine);
    // Asked again to follow the device: how long after its last answer.
    if (auto const served = m_served.find(&owner); inTurn && served != m_served.end())
        served->second = elapsed() - served->first;
    join(line, taggedWith(id), { nullptr, &owner, id, std::move(went), 0, 0, false, inTurn });
}

void PollTurns::cancel(QObject const& owner)
{
    drop([&](Owner const& o) { return !o.poll && o.object == &owner; });
    // A request no one owns any more holds no place: asked anew, it goes anew.
    for (auto it = m_lines.begin(); it != m_lines.end(); it = it->second.owners.isEmpty() ? m_lines.erase(it) : std::next(it)) {
        for (Request& r : m_out)
            r.held = r.held && !(it->second.owners.isEmpty() && r.number == it->second.held);
    }
    next();
}

void PollTurns::write(QObject& owner, QByteArray const& line)
{
    enter({ Kind::Write, answersOf(line), line, &owner });
    pass(line);
    arm();
}

void PollTurns::pass(QByteArray const& data)
{
    bool const outer = std::exchange(m_sending, true);
    emit m_hub.send(data);
    m_sending = outer;
}

PollTurns::Part PollTurns::part(QObject const& owner) const
{
    for (auto const& [bytes, line] : m_lines) {
        for (Owner const& o : line.owners) {
            if (o.object == &owner)
                return o.out ? Part::Out : Part::Waiting;
        }
    }
    return Part::None;
}

bool PollTurns::writing(QObject const& owner) const
{
    return std::any_of(m_out.cbegin(), m_out.cend(), [&](Request const& r) { return r.owner == &owner; });
}

bool PollTurns::owes(QByteArray const& id) const
{
    return std::any_of(m_out.cbegin(), m_out.cend(), [&](Request const& r) { return r.kind == Kind::Read && r.answers(id); });
}

qsizetype PollTurns::taken() const
{
    return std::count_if(m_out.cbegin(), m_out.cend(), [](Request const& r) { return r.kind == Kind::Read && r.held && r.wait == 0; });
}

qsizetype PollTurns::waiting() const
{
    qsizetype count = 0;
    for (auto const& [bytes, line] : m_lines)
        count += std::count_if(line.owners.cbegin(), line.owners.cend(), [](Owner const& o) { return !o.out && o.object; });
    return count;
}

void PollTurns::ask(Poll& poll)
{
    Part const now = part(poll);
    poll.m_again = now == Part::Out;
    if (now == Part::None)
        join(poll.m_line, poll.m_answers, { &poll, &poll, {}, poll.m_went, 0, 0, false, true });
}

void PollTurns::leave(Poll& poll, bool gone)
{
    poll.m_again = false;
    drop([&](Owner const& o) { return o.poll == &poll && (gone || !o.out); });
}

void PollTurns::join(QByteArray const& line, Answers const& answers, Owner owner)
{
    Line& joined = m_lines.try_emplace(line, Line{ answers, {} }).first->second;
    owner.after = m_lastCommand;
    owner.out = joined.held > m_lastCommand;
    if (!owner.out && std::all_of(joined.owners.cbegin(), joined.owners.cend(), [](Owner const& o) { return o.out; }))
        joined.order = ++m_order;
    joined.owners.append(owner);
    if (owner.out && owner.went)
        owner.went();
    next();
}

void PollTurns::drop(std::function<bool(Owner const&)> const& which)
{
    for (auto it = m_lines.begin(); it != m_lines.end();) {
        it->second.owners.removeIf(which);
        it = it->second.owners.isEmpty() && it->second.held == 0 ? m_lines.erase(it) : std::next(it);
    }
}

void PollTurns::next()
{
    // A one-shot read whose owner is gone is asked no more.
    drop([](Owner const& o) { return !o.object; });
    qint64 const now = elapsed();
    auto const lost = [&](quint64 before) {
        return std::find_if(m_out.cbegin(), m_out.cend(), [&](Request const& r) { return r.kind == Kind::Read && !r.held && r.spell < before; });
    };
    // Closed by a time-out, the window lets one request go, the probe: a read
    // given up at an earlier time-out, the device silent since, makes room.
    if (m_window == 0 && reads() >= limit && lost(m_timeouts) != m_out.cend())
        m_out.erase(lost(m_timeouts));
    while (m_window == 0 || reads() < m_window) {
        // While the window is one, one-shot and periodic reads go in turn.
        bool const periodicFirst = m_window <= 1 && m_periodicNext;
        auto best = m_lines.end();
        std::tuple<bool, bool, quint64> bestRank;
        for (auto it = m_lines.begin(); it != m_lines.end(); ++it) {
            // Whether one-shot reads, and periodic ones, wait for their turn.
            bool waits[2] = {};
            for (Owner const& o : it->second.owners)
                waits[o.inTurn] = waits[o.inTurn] || (!o.out && o.due <= now);
            auto const ofLine = [&](Request const& r) { return r.kind == Kind::Read && r.line == it->first; };
            auto const oldest = std::find_if(m_out.cbegin(), m_out.cend(), ofLine);
            bool const again = oldest != m_out.cend();
            bool const held = std::any_of(oldest, m_out.cend(), [&](Request const& r) { return ofLine(r) && r.held; });
            std::tuple<bool, bool, quint64> const rank{ again, !waits[periodicFirst], again ? oldest->number : it->second.order };
            if (!held && (waits[0] || waits[1]) && (!again || m_window == 0) && fedUntil(it->second) <= now
                && (best == m_lines.end() || rank < bestRank)) {
                best = it;
                bestRank = rank;
                m_periodicNext = waits[0] && !(periodicFirst && waits[1]);
            }
        }
        if (best == m_lines.end())
            break;
        // The probe goes within the limit: a line that waited makes room by
        // taking the read given up first for lost (its late answer, should it
        // come, fits no request of another line).
        if (reads() >= limit) {
            if (std::get<0>(bestRank) || lost(m_timeouts + 1) == m_out.cend())
                break;
            m_out.erase(lost(m_timeouts + 1));
        }
        m_window = std::max<qsizetype>(m_window, 1);
        // Its owners are told before the line goes (an answer may come back
        // before it returns); a `went` told may end the line.
        QByteArray const line = best->first;
        best->second.held = enter({ Kind::Read, best->second.answers, line, {} });
        QList<Went> went;
        for (Owner& o : best->second.owners) {
            if (!o.out && o.due <= now && o.went)
                went.append(o.went);
            o.out = o.out || o.due <= now;
        }
        for (Went const& told : std::as_const(went))
            told();
        pass(line);
    }
    arm();
}

quint64 PollTurns::enter(Request request)
{
    request.once = request.kind == Kind::Command
                   || (request.kind == Kind::Read && std::none_of(m_out.cbegin(), m_out.cend(), [&](Request const& r) {
                           return r.kind == Kind::Read && r.line == request.line;
                       }));
    // What a line sent answers is asked from now on.
    if (request.kind != Kind::Write && m_sentOf[request.line].second++ == 0)
        m_sentOf[request.line].first = request.answers;
    request.sentAt = elapsed();
    request.number = ++m_asked;
    request.held = request.kind != Kind::Write;
    if (request.kind != Kind::Read)
        m_lastCommand = request.number;
    m_out.append(std::move(request));
    // Bounded whatever is sent: the oldest request that holds no place goes.
    auto const spare = std::find_if(m_out.cbegin(), m_out.cend(), [](Request const& r) { return r.kind != Kind::Read || !r.held; });
    if (m_out.size() > kept && spare != m_out.cend())
        m_out.erase(spare);
    return m_asked;
}

// A "$" line sent beside the reads (typed, or another part's) is a command
// at the device in its order; one that sets is a write of no owner's.
void PollTurns::sent(QByteArray const& line)
{
    if (m_sending || !line.startsWith('$'))
        return;
    Kind const kind = line.mid(commandAt(line)).startsWith("SET,") ? Kind::Write : Kind::Command;
    enter({ kind, answersOf(line), line, {} });
    arm();
}

// Bytes read just after the program was held up may have waited for it.
void PollTurns::received(qsizetype frames, bool open)
{
    qint64 const now = elapsed();
    qint64 const first = m_heldUp.now(now) ? waitedFor : now;
    qint64 begun = m_time.begun != untold ? m_time.begun : first;
    for (qsizetype i = 0; i < frames; ++i)
        m_time.ended.append({ std::exchange(begun, first), now });
    // Bounded, should answers never be heard.
    while (m_time.ended.size() > kept)
        m_time.ended.removeFirst();
    m_time.begun = open ? begun : untold;
    m_time.bytesAt = open ? now : -1;
}

// The frame may have been one the device sends unasked: the read's own
// answer may still come within one answer time.
void PollTurns::unread()
{
    spoke(heardFirst().second);
    auto const oldest = std::find_if(m_out.begin(), m_out.end(), [](Request const& r) { return r.kind == Kind::Read && !r.unread; });
    if (oldest != m_out.end()) {
        oldest->unread = true;
        oldest->wait = oldest->held && oldest->wait == 0 ? m_answerTime.pace() : oldest->wait;
    }
    m_window = std::min(limit, std::max<qsizetype>(m_window, 1) + 1);
    next();
}

void PollTurns::heard(QByteArray const& body, QByteArray const& prefix)
{
    m_last = {};
    // Its first and last byte, unless the protocol told none.
    auto const [firstByte, lastByte] = heardFirst();
    bool const said = sentence(body, prefix);
    // A kind of sentence never asked is the device's own business: it tells
    // the turns nothing.
    quint64 asked = 0;
    for (auto const& [line, tally] : m_sentOf)
        asked += said && tally.first(prefix) ? tally.second : 0;
    if (said && asked == 0)
        return;
    // A read may be refused, never accepted; a write takes a verdict, or a value while no read of its kind is out.
    bool const verdict = body.startsWith("ANS,CMD,");
    bool const accepted = body.startsWith("ANS,CMD,OK");
    auto const read = [&](Request const& r) { return r.kind == Kind::Read && !accepted && r.answers(prefix); };
    bool const readOut = std::any_of(m_out.cbegin(), m_out.cend(), read);
    auto const fits = [&](Request const& r) {
        return r.kind == Kind::Read ? read(r) : (r.kind == Kind::Command || verdict || !readOut) && r.answers(prefix);
    };
    qint64 const now = elapsed();
    auto found = std::find_if(m_out.cbegin(), m_out.cend(), fits);
    // A sentence that tells nothing of the order ends the request of its
    // kind the device works on (the oldest at the device).
    bool const owedBefore = said && found != m_out.cend() && m_kinds.value(prefix).grew >= 0
                            && std::any_of(m_out.cbegin(), found, [](Request const& r) { return r.kind == Kind::Read && r.held && r.wait == 0; });
    if (said && (flowing(prefix, asked, now) || owedBefore)) {
        // The lines as they were: settling one may end others.
        for (auto const& [key, line] : std::map(m_lines)) {
            if (line.answers(prefix))
                settle(key, std::numeric_limits<quint64>::max(), false, 0);
        }
        auto const oldest = std::find_if(m_out.cbegin(), m_out.cend(), [](Request const& r) { return r.held; });
        m_last.number = oldest != m_out.cend() && read(*oldest) ? oldest->number : 0;
        end(0, m_last.number);
        return next();
    }
    if (found == m_out.cend()) {
        if (!said && !accepted)
            served(prefix);
        // The device's word all the same, on something late or passed over.
        spoke(lastByte);
        return next();
    }
    // The reads of its line asked since, up to a command beside the reads,
    // read the same; one the device spoke on with a frame that could not be
    // read passes its answer to the next.
    auto newest = found;
    for (auto it = found + 1; found->kind == Kind::Read && it != m_out.cend() && it->kind == Kind::Read; ++it) {
        if (it->line != found->line)
            continue;
        if (found->unread && newest == found)
            found = it;
        newest = it;
    }
    qint64 const from = std::max(found->sentAt, m_time.lastAnswer);
    // Its first byte, if after `from` (else now); -1: unknown, read after a hold-up.
    qint64 const arrived = firstByte >= from ? firstByte : firstByte == waitedFor || m_heldUp.now(now) ? -1 : now;
    qint64 const wait = arrived >= 0 ? std::clamp((arrived - from) * 3 / 2, m_answerTime.pace(), 2 * quietest) : m_answerTime.pace();
    // The first was given up: an answer that came as the newest's own would
    // is the newest's (the first was lost).
    if (!found->held && newest->sentAt >= m_time.lastAnswer && m_answerTime.own(arrived - newest->sentAt, arrived - from))
        found = newest;
    m_last.number = found->number;
    // Karn's rule.
    if (found->once && newest == found && arrived >= 0)
        m_answerTime.learn(arrived - from);
    spoke(lastByte);
    end(found - m_out.cbegin(), found->number, newest - m_out.cbegin(), wait);
    m_window = std::min(limit, std::max<qsizetype>(m_window, 1) + 1);
    next();
}

void PollTurns::end(qsizetype at, quint64 answered, qsizetype last, qint64 wait)
{
    // Per line: its newest request answered, whether the one holding its
    // place ended, and whether one came damaged (a one-shot read passed over
    // asks again after a time-out, or then as after an answer).
    std::map<QByteArray, std::tuple<quint64, bool, bool>> lines;
    for (qsizetype i = m_out.size() - 1; i >= 0; --i) {
        Request& request = m_out[i];
        // Served with the answer, it may be at the device still: it stays.
        bool const stays = i > at && i <= last && request.kind == Kind::Read && request.line == m_out.at(at).line;
        bool const was = request.number == answered || stays;
        bool const ends = (was || i < at) && !stays;
        if (request.kind == Kind::Read && (was || i < at)) {
            auto& [answeredBy, heldEnded, unread] = lines[request.line];
            answeredBy = was ? std::max(answeredBy, request.number) : answeredBy;
            auto const line = m_lines.find(request.line);
            heldEnded = heldEnded || (ends && line != m_lines.end() && line->second.held == request.number);
            unread = unread || request.unread;
        }
        m_last.write = request.kind == Kind::Write && was ? request.owner.data() : m_last.write;
        request.wait = stays ? wait : request.wait;
        request.held = request.held || stays;
        if (ends)
            m_out.removeAt(i);
    }
    for (auto const& [line, ended] : lines) {
        auto const& [answeredBy, heldEnded, unread] = ended;
        settle(line, answeredBy, heldEnded, unread ? -1 : hold());
    }
}

void PollTurns::settle(QByteArray const& key, quint64 answeredBy, bool heldEnded, qint64 delay)
{
    auto const it = m_lines.find(key);
    if (it == m_lines.end())
        return;
    Line& line = it->second;
    line.held = heldEnded ? 0 : line.held;
    qint64 const now = elapsed();
    QList<Went> went;
    for (qsizetype i = line.owners.size() - 1; i >= 0; --i) {
        Owner& o = line.owners[i];
        // An answer older than a command the owner asked after is not its word.
        bool const serves = answeredBy > o.after;
        if (answeredBy > 0)
            m_last.reads.append(o.object.data());
        if (answeredBy > 0 && !serves)
            m_last.newer.append(o.object.data());
        if (!serves && !(heldEnded && o.out))
            continue;
        if (o.poll ? !std::exchange(o.poll->m_again, false) : serves) {
            if (!o.poll && o.object)
                m_served[o.object.data()].first = now;
            line.owners.removeAt(i);
            continue;
        }
        // A periodic read asked again meanwhile, a one-shot read unanswered:
        // the line's request still out serves it, or it asks again.
        o.after = m_lastCommand;
        o.out = line.held > o.after;
        o.due = o.poll || o.out ? 0 : now + (delay >= 0 ? delay : std::max(hold(), m_served.value(o.object.data()).second));
        if (o.out && o.went)
            went.append(o.went);
    }
    for (Went const& told : std::as_const(went))
        told();
    if (std::any_of(line.owners.cbegin(), line.owners.cend(), [](Owner const& o) { return !o.out; }))
        line.order = ++m_order;
    if (line.owners.isEmpty() && line.held == 0)
        m_lines.erase(it);
}

void PollTurns::served(QByteArray const& prefix)
{
    auto const passedOver = [](Owner const& o) { return !o.poll && !o.out && o.due > 0; };
    for (auto const& [bytes, line] : m_lines) {
        for (Owner const& o : line.owners) {
            if (line.answers(prefix) && passedOver(o))
                m_last.reads.append(o.object.data());
        }
    }
    drop([&](Owner const& o) { return passedOver(o) && m_last.reads.contains(o.object.data()); });
}

void PollTurns::spoke(qint64 end)
{
    m_time.lastAnswer = end;
    m_time.workFrom = end;
    m_heldUp.forget();
}

void PollTurns::expire()
{
    qint64 const now = elapsed();
    // The program itself may have been held up (its longest spell since the
    // last word does not count): an answer may be waiting to be read.
    auto const overdue = [&](Request const& r) { return now >= due(r) + m_heldUp.grace(now); };
    for (qsizetype i = m_out.size() - 1; i >= 0; --i) {
        Request& r = m_out[i];
        // A command beside the reads that got no word in time awaits none:
        // its word may still come, in its order.
        r.held = r.held && !(r.kind == Kind::Command && due(r) <= now);
        if (r.wait > 0 && r.held && overdue(r)) {
            // Served, and the device silent on it since: that answer was its
            // own. Its answer damaged, a one-shot read asks again after a
            // time-out, as after a refusal.
            Request const gone = m_out.takeAt(i);
            settle(gone.line, 0, true, gone.unread ? -1 : 0);
        }
    }
    auto const first = std::find_if(m_out.cbegin(), m_out.cend(), [](Request const& r) { return r.kind == Kind::Read && r.held && r.wait == 0; });
    // With only reads given up at the device, its silence since its last
    // word or the last time-out is a time-out too.
    bool const givenUp = reads() > 0 && std::none_of(m_out.cbegin(), m_out.cend(), [](Request const& r) { return r.held; });
    if ((first != m_out.cend() && overdue(*first)) || (givenUp && now >= m_time.workFrom + hold())) {
        m_time.workFrom = now;
        m_heldUp.forget();
        ++m_timeouts;
        m_answerTime.timedOut();
        m_window = 0;
        for (Request& request : m_out) {
            if (request.kind == Kind::Read && std::exchange(request.held, false)) {
                request.spell = m_timeouts;
                settle(request.line, 0, true, 0);
            }
        }
    }
    next();
}

std::pair<qint64, qint64> PollTurns::heardFirst()
{
    return m_time.ended.isEmpty() ? std::pair{ untold, elapsed() } : m_time.ended.takeFirst();
}

qsizetype PollTurns::reads() const
{
    return std::count_if(m_out.cbegin(), m_out.cend(), [](Request const& r) { return r.kind == Kind::Read; });
}

bool PollTurns::flowing(QByteArray const& prefix, quint64 asked, qint64 now)
{
    Sentences& kind = m_kinds[prefix];
    quint64 const beyond = ++kind.said > asked ? kind.said - asked : 0;
    if (beyond > kind.beyond) {
        kind.until = kind.grew >= 0 && now - kind.grew < quietest ? now + quietest : -1;
        kind.grew = now;
    }
    kind.beyond = beyond;
    return now < kind.until;
}

qint64 PollTurns::fedUntil(Line const& line) const
{
    qint64 until = -1;
    for (auto kind = m_kinds.cbegin(); kind != m_kinds.cend(); ++kind)
        until = kind->until > until && line.answers(kind.key()) ? kind->until : until;
    return until;
}

// The last byte of a frame still arriving is the device's word too.
qint64 PollTurns::due(Request const& request) const
{
    return std::max({ request.sentAt, m_time.workFrom, m_time.bytesAt }) + (request.wait > 0 ? request.wait : hold());
}

void PollTurns::arm()
{
    qint64 const now = elapsed();
    m_heldUp.watching(!m_out.isEmpty());
    qint64 at = std::numeric_limits<qint64>::max();
    for (Request const& request : std::as_const(m_out))
        at = request.held ? std::min(at, due(request)) : at;
    if (reads() > 0 && std::none_of(m_out.cbegin(), m_out.cend(), [](Request const& r) { return r.held; }))
        at = std::min(at, m_time.workFrom + hold());
    // A waiting owner goes once its own wait and its line's sentences end.
    for (auto const& [bytes, line] : m_lines) {
        qint64 const fed = fedUntil(line);
        for (Owner const& o : line.owners)
            at = !o.out && std::max(o.due, fed) > now ? std::min(at, std::max(o.due, fed)) : at;
    }
    // Held up, the program looks again a tick later whether what is due has
    // an answer waiting to be read.
    at = at <= now && m_heldUp.now(now) ? now + watch : at;
    if (at == std::numeric_limits<qint64>::max())
        m_expiry.stop();
    else
        m_expiry.start(int(std::max<qint64>(0, at - now)));
}

// Nothing asked of a device that went away will be answered.
void PollTurns::disconnected()
{
    m_lines.clear();
    m_out.clear();
    m_sentOf.clear();
    m_served.clear();
    m_kinds.clear();
    m_window = limit;
    m_last = {};
    m_time = {};
    m_answerTime = {};
    m_heldUp.forget();
    arm();
}

} // namespace receiver::data::control
