#include "receiver/data/control/PollTurns.h"

#include "receiver/Signals.h"
#include "receiver/data/control/Poll.h"

#include <algorithm>
#include <utility>

namespace receiver::data::control {

namespace {

// Requests given up that the ledger remembers for a late answer.
constexpr qsizetype rememberedLate = 8;

// A sentence rather than a tagged answer: its body starts with its own name
// ("GPGGA,...") or is a Razero message ("MSG,SA6,...").
bool sentence(QByteArray const& body, QByteArray const& prefix)
{
    if (body.startsWith("MSG,"))
        return true;
    return !prefix.isEmpty() && body.size() > prefix.size() && body.startsWith(prefix)
           && body.at(prefix.size()) == ',';
}

PollTurns::Answers taggedWith(QByteArray id)
{
    return [id = std::move(id)](QByteArray const& prefix) { return prefix == id; };
}

// The id of the command `line` ("$<id>$..."), or none.
QByteArray idOf(QByteArray const& line)
{
    qsizetype const second = line.indexOf('$', 1);
    qsizetype const comma = line.indexOf(',');
    return second > 0 && (comma < 0 || second < comma) ? line.mid(1, second - 1) : QByteArray();
}

// What answers a command sent beside the reads: a tagged command its id, a
// message asked for by name ("$GET,MSG,GGA") that message from any talker,
// anything else an untagged verdict.
PollTurns::Answers answersOf(QByteArray const& line)
{
    QByteArray const id = idOf(line);
    QByteArray const message = "$GET,MSG,";
    if (!id.isEmpty() || !line.startsWith(message))
        return taggedWith(id);
    QByteArray const name = line.mid(message.size()).trimmed();
    return [name](QByteArray const& prefix) {
        return prefix == name || (prefix.size() == name.size() + 2 && prefix.endsWith(name));
    };
}

} // namespace

PollTurns& PollTurns::of(receiver::Signals& hub)
{
    if (auto* const turns = hub.findChild<PollTurns*>(QString(), Qt::FindDirectChildrenOnly))
        return *turns;
    return *new PollTurns(hub);
}

PollTurns::PollTurns(receiver::Signals& hub)
    : QObject(&hub)
    , m_hub(hub)
{
    m_clock.start();
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &PollTurns::expire);
    m_watch.setInterval(int(watch));
    connect(&m_watch, &QTimer::timeout, this, &PollTurns::tick);
    connect(&hub, &receiver::Signals::send, this, &PollTurns::sent);
    connect(&hub, &receiver::Signals::responsedRawData, this, &PollTurns::bytes);
    connect(&hub, &receiver::Signals::responsed, this, &PollTurns::heard);
    connect(&hub, &receiver::Signals::disconnected, this, &PollTurns::disconnected);
}

void PollTurns::read(QObject& owner, QByteArray const& id, QByteArray const& line, Went went)
{
    auto const mine = [&](Owner const& o) { return !o.poll && o.object == &owner && o.id == id; };
    if (auto const it = m_lines.find(line); it != m_lines.end()) {
        for (Owner& o : it->second.owners) {
            // Still asked: by a request out that answers it, or about to be.
            if (mine(o) && (!o.out || it->second.held > m_lastCommand)) {
                o.due = 0;
                return next();
            }
        }
    }
    drop(mine);
    join(line, taggedWith(id), { nullptr, &owner, id, std::move(went) });
    next();
}

void PollTurns::cancel(QObject const& owner)
{
    drop([&](Owner const& o) { return !o.poll && o.object == &owner; });
    arm();
}

void PollTurns::write(QObject& owner, QByteArray const& line)
{
    Request request;
    request.kind = Kind::Write;
    request.owner = &owner;
    request.answers = taggedWith(idOf(line));
    request.held = false;
    enter(std::move(request));
    pass(line);
    arm();
}

void PollTurns::pass(QByteArray const& data)
{
    bool const outer = std::exchange(m_sending, true);
    emit m_hub.send(data);
    m_sending = outer;
}

PollTurns::Answered PollTurns::answered(QObject const& owner) const
{
    if (m_last.write == &owner)
        return Answered::Write;
    return m_last.reads.contains(&owner) ? Answered::Read : Answered::Other;
}

bool PollTurns::superseded(QObject const& owner) const
{
    return m_last.newer.contains(&owner);
}

bool PollTurns::awaited(QObject const& owner) const
{
    return std::any_of(m_lines.cbegin(), m_lines.cend(), [&](auto const& line) {
        return std::any_of(line.second.owners.cbegin(), line.second.owners.cend(),
                           [&](Owner const& o) { return o.object == &owner; });
    });
}

bool PollTurns::writing(QObject const& owner) const
{
    return std::any_of(m_out.cbegin(), m_out.cend(),
                       [&](Request const& r) { return r.kind == Kind::Write && r.owner == &owner; });
}

bool PollTurns::owes(QByteArray const& id) const
{
    return std::any_of(m_out.cbegin(), m_out.cend(), [&](Request const& r) { return r.kind == Kind::Read && r.answers(id); })
           || std::any_of(m_late.cbegin(), m_late.cend(), [&](Late const& late) { return late.answers(id); });
}

qsizetype PollTurns::taken() const
{
    return std::count_if(m_out.cbegin(), m_out.cend(), [](Request const& r) { return r.kind == Kind::Read && r.held; });
}

qsizetype PollTurns::waiting() const
{
    qsizetype count = 0;
    for (auto const& [bytes, line] : m_lines)
        count += std::count_if(line.owners.cbegin(), line.owners.cend(), [](Owner const& o) { return !o.out && o.object; });
    return count;
}

qint64 PollTurns::hold() const
{
    qint64 const learned = m_smoothed < 0 ? unknown : std::max(floor, m_smoothed + std::max(4 * m_variation, m_smoothed));
    if (m_backoff == 0)
        return learned;
    return std::min(learned << std::min(m_backoff, 8), std::max(learned, quietest));
}

void PollTurns::ask(Poll& poll)
{
    if (poll.m_out) {
        poll.m_again = true;
        return;
    }
    if (poll.m_queued)
        return;
    join(poll.m_line, poll.m_answers, { &poll, &poll, {}, poll.m_went });
    next();
}

void PollTurns::withdraw(Poll& poll)
{
    poll.m_again = false;
    drop([&](Owner const& o) { return o.poll == &poll && !o.out; });
    poll.m_queued = false;
}

// A request out for it stays in the ledger until the device answers it,
// passes over it, or is silent on it for the time-out.
void PollTurns::gone(Poll& poll)
{
    drop([&](Owner const& o) { return o.poll == &poll; });
}

void PollTurns::drop(std::function<bool(Owner const&)> const& which)
{
    for (auto it = m_lines.begin(); it != m_lines.end();) {
        it->second.owners.removeIf(which);
        it = it->second.owners.isEmpty() && it->second.held == 0 ? m_lines.erase(it) : std::next(it);
    }
}

// The owner is served by the line's request out if it went after every
// command the owner may read the outcome of; otherwise it waits for the next.
void PollTurns::join(QByteArray const& line, Answers const& answers, Owner owner)
{
    auto const [it, made] = m_lines.try_emplace(line);
    Line& joined = it->second;
    if (made)
        joined.answers = answers;
    owner.after = m_lastCommand;
    owner.out = joined.held > m_lastCommand;
    if (!owner.out && std::all_of(joined.owners.cbegin(), joined.owners.cend(), [](Owner const& o) { return o.out; }))
        joined.order = ++m_order;
    if (owner.poll) {
        owner.poll->m_out = owner.out;
        owner.poll->m_queued = !owner.out;
    }
    Went const went = owner.out ? owner.went : Went();
    joined.owners.append(std::move(owner));
    if (went)
        went();
}

void PollTurns::next()
{
    // A one-shot read whose owner is gone is asked no more.
    drop([](Owner const& o) { return !o.object; });
    for (QPointer<Poll> const& poll : std::exchange(m_again, {})) {
        if (poll)
            join(poll->m_line, poll->m_answers, { poll.data(), poll.data(), {}, poll->m_went });
    }
    qint64 const now = m_clock.elapsed();
    qsizetype const places = m_backoff > 0 ? 1 : limit;
    for (qsizetype taken = this->taken(); taken < places; ++taken) {
        // A line whose owners wait and which has no request out; the
        // one-shot reads first (while silent a one-shot and a periodic read
        // in turn), then in the order they began to wait. A line whose
        // request given up may still be at the device goes only when no
        // other read holds a place.
        bool const periodicFirst = m_backoff > 0 && m_periodicNext;
        auto best = m_lines.cend();
        std::pair<bool, quint64> bestRank;
        bool bestOneShot = false;
        for (auto it = m_lines.cbegin(); it != m_lines.cend(); ++it) {
            if (it->second.held != 0)
                continue;
            bool oneShot = false;
            bool periodic = false;
            for (Owner const& o : it->second.owners) {
                if (!o.out && o.due <= now)
                    (o.poll ? periodic : oneShot) = true;
            }
            if (!oneShot && !periodic)
                continue;
            if (taken > 0 && std::any_of(m_out.cbegin(), m_out.cend(), [&](Request const& r) {
                    return r.kind == Kind::Read && r.line == it->first;
                }))
                continue;
            std::pair<bool, quint64> const rank{ periodicFirst ? !periodic : !oneShot, it->second.order };
            if (best == m_lines.cend() || rank < bestRank) {
                best = it;
                bestRank = rank;
                bestOneShot = oneShot && !(periodicFirst && periodic);
            }
        }
        if (best == m_lines.cend())
            break;
        m_periodicNext = bestOneShot;
        send(best->first);
    }
    arm();
}

void PollTurns::send(QByteArray const& line)
{
    Line& out = m_lines.at(line);
    Request request;
    request.line = line;
    request.answers = out.answers;
    out.held = enter(std::move(request));
    qint64 const now = m_clock.elapsed();
    QList<Went> went;
    for (Owner& o : out.owners) {
        if (o.out || o.due > now)
            continue;
        o.out = true;
        if (o.poll) {
            o.poll->m_queued = false;
            o.poll->m_out = true;
        }
        if (o.went)
            went.append(o.went);
    }
    // Told before the line goes: an answer may come back before it returns.
    for (Went const& told : std::as_const(went))
        told();
    pass(line);
}

quint64 PollTurns::enter(Request request)
{
    request.sentAt = m_clock.elapsed();
    request.number = ++m_asked;
    request.timeouts = m_timeouts;
    if (request.kind != Kind::Read)
        m_lastCommand = request.number;
    m_out.append(std::move(request));
    // Bounded whatever is sent: the oldest request that holds no place goes.
    while (m_out.size() > kept) {
        auto const oldest = std::find_if(m_out.cbegin(), m_out.cend(),
                                         [](Request const& r) { return r.kind != Kind::Read || !r.held; });
        if (oldest == m_out.cend())
            break;
        late(*oldest);
        m_out.erase(oldest);
    }
    return m_asked;
}

// A line the user (or another part of the program) sends beside the reads
// that starts with "$" is a command at the device in its order: its word,
// tagged with its id or with none, is the device's word on it.
void PollTurns::sent(QByteArray const& line)
{
    if (m_sending || !line.startsWith('$'))
        return;
    Request request;
    request.kind = Kind::Command;
    request.answers = answersOf(line);
    enter(std::move(request));
    arm();
}

// Bytes read just after the program was held up may have waited for it.
void PollTurns::bytes()
{
    qint64 const now = m_clock.elapsed();
    m_bytesAt = now;
    m_bytesWaited = heldUp(now);
}

void PollTurns::tick()
{
    qint64 const now = m_clock.elapsed();
    if (now - m_tickAt > 2 * watch) {
        m_heldUpFor = now - m_tickAt;
        m_heldUpTo = now;
        m_heldUpLongest = std::max(m_heldUpLongest, m_heldUpFor);
    }
    m_tickAt = now;
}

bool PollTurns::heldUp(qint64 now) const
{
    if (!m_watch.isActive())
        return false;
    return now - m_tickAt > 2 * watch || (m_heldUpTo >= 0 && now - m_heldUpTo <= std::max(watch, m_heldUpFor));
}

void PollTurns::heard(QByteArray const& body, QByteArray const& prefix)
{
    m_last = {};
    // A read may be refused, never accepted; a write takes a verdict, or a
    // value while no read of its kind is out.
    bool const verdict = body.startsWith("ANS,CMD,");
    bool const accepted = body.startsWith("ANS,CMD,OK");
    auto const read = [&](Request const& r) { return r.kind == Kind::Read && !accepted && r.answers(prefix); };
    bool const readOut = std::any_of(m_out.cbegin(), m_out.cend(), read);
    auto const fits = [&](Request const& r) {
        return r.kind == Kind::Read ? read(r) : (r.kind == Kind::Command || verdict || !readOut) && r.answers(prefix);
    };
    auto const found = std::find_if(m_out.cbegin(), m_out.cend(), fits);
    bool const said = sentence(body, prefix);
    if (found == m_out.cend()) {
        if (said) {
            auto const owed = std::find_if(m_late.cbegin(), m_late.cend(), [&](Late const& l) { return l.answers(prefix); });
            if (owed == m_late.cend()) {
                m_streamed.insert(prefix);
                return;
            }
            m_late.erase(owed);
        }
        // The device's word all the same: a late answer, or its word on
        // something it passed over, which its owners have now.
        if (!said)
            served(prefix);
        spoke(m_lastAnswer, false);
        return next();
    }
    qsizetype const at = found - m_out.cbegin();
    if (said && m_streamed.contains(prefix)) {
        // A streamed sentence passes over nothing: it ends its own reads
        // only while nothing else is awaited.
        if (std::none_of(m_out.cbegin(), m_out.cend(),
                         [&](Request const& r) { return (r.held || r.kind == Kind::Write) && !read(r); })) {
            QList<quint64> ends;
            for (Request const& r : std::as_const(m_out)) {
                if (read(r))
                    ends.append(r.number);
            }
            m_last.number = found->number;
            end(0, ends);
        }
        return next();
    }
    Request const first = *found;
    QList<quint64> answered{ first.number };
    // Once the time-out is learned, a read given up was lost: the answer is
    // also the one to its line asked again since, up to a command beside
    // the reads; should the first still come, it comes late.
    if (first.kind == Kind::Read && m_smoothed >= 0) {
        for (qsizetype i = at + 1; i < m_out.size() && m_out.at(i).kind == Kind::Read; ++i) {
            if (read(m_out.at(i))) {
                answered.append(m_out.at(i).number);
                late(m_out.at(i));
            }
        }
    }
    // Karn's rule: only an answer that can be told apart is timed.
    bool const told = first.held && first.timeouts == m_timeouts && answered.size() == 1;
    m_late.removeIf([&](Late const& l) { return l.number < first.number; });
    m_last.number = first.number;
    end(at, answered);
    spoke(first.sentAt, told);
    next();
}

void PollTurns::end(qsizetype at, QList<quint64> const& answered)
{
    QList<Request> ended;
    QList<Request> rest;
    for (qsizetype i = 0; i < m_out.size(); ++i)
        (i < at || answered.contains(m_out.at(i).number) ? ended : rest).append(m_out.at(i));
    m_out = std::move(rest);
    // A one-shot read the device passed over is asked again after a time-out.
    qint64 const delay = hold();
    for (Request const& request : std::as_const(ended)) {
        bool const was = answered.contains(request.number);
        if (request.kind == Kind::Write && was)
            m_last.write = request.owner.data();
        else if (request.kind == Kind::Read)
            settle(request, was, delay);
    }
}

void PollTurns::settle(Request const& request, bool answered, qint64 delay)
{
    auto const it = m_lines.find(request.line);
    if (it == m_lines.end())
        return;
    Line& line = it->second;
    bool const held = line.held == request.number;
    if (held)
        line.held = 0;
    qint64 const now = m_clock.elapsed();
    for (qsizetype i = 0; i < line.owners.size();) {
        Owner& o = line.owners[i];
        bool const serves = answered && request.number > o.after;
        // Older than a command it asked after: the answer is of its line,
        // and not its word.
        if (answered)
            m_last.reads.append(o.object.data());
        if (answered && !serves)
            m_last.newer.append(o.object.data());
        if (!serves && !(held && o.out)) {
            ++i;
            continue;
        }
        if (o.poll) {
            o.poll->m_out = false;
            o.poll->m_queued = false;
            if (std::exchange(o.poll->m_again, false))
                m_again.append(o.poll);
        } else if (!serves) {
            o.out = false;
            o.due = now + delay;
            ++i;
            continue;
        }
        line.owners.removeAt(i);
    }
    if (std::any_of(line.owners.cbegin(), line.owners.cend(), [](Owner const& o) { return !o.out; }))
        line.order = ++m_order;
    if (line.owners.isEmpty() && line.held == 0)
        m_lines.erase(it);
}

// One-shot reads the device passed over, waiting to be asked again, have
// the answer of their kind that came.
void PollTurns::served(QByteArray const& prefix)
{
    for (auto& [bytes, line] : m_lines) {
        if (!line.answers(prefix))
            continue;
        for (Owner const& o : std::as_const(line.owners)) {
            if (!o.poll && !o.out && o.due > 0)
                m_last.reads.append(o.object.data());
        }
    }
    drop([&](Owner const& o) { return !o.poll && !o.out && o.due > 0 && m_last.reads.contains(o.object.data()); });
}

void PollTurns::spoke(qint64 sentAt, bool told)
{
    qint64 const now = m_clock.elapsed();
    qint64 const from = std::max(sentAt, m_lastAnswer);
    // The answer came with the last bytes read, unless they were read
    // before the device could have answered it; -1: it may have waited for
    // the program.
    qint64 const arrived = m_bytesAt >= from ? (m_bytesWaited ? -1 : m_bytesAt) : heldUp(now) ? -1 : now;
    // The device answers in its time: an answer told apart ends the silence,
    // and once the time-out is learned any whole answer does.
    if (told || m_smoothed >= 0)
        m_backoff = 0;
    if (told && arrived >= 0 && (m_lastAnswer < 0 || arrived - m_lastAnswer >= floor / 2)) {
        qint64 const time = arrived - from;
        if (m_smoothed < 0) {
            m_smoothed = time;
            m_variation = time / 2;
        } else {
            m_variation = (3 * m_variation + std::abs(m_smoothed - time)) / 4;
            m_smoothed = (7 * m_smoothed + time) / 8;
        }
    }
    m_lastAnswer = arrived >= 0 ? arrived : now;
    m_workFrom = m_lastAnswer;
    m_heldUpLongest = 0;
}

qint64 PollTurns::due(Request const& request) const
{
    return std::max(request.sentAt, m_workFrom) + hold();
}

// The device has been silent for the time-out on the read it works on, and
// so on every read after it: none holds a place any more, each asks again,
// and until the device speaks one request at a time goes.
void PollTurns::expire()
{
    qint64 const now = m_clock.elapsed();
    // A command beside the reads that got no word in time ends there.
    for (qsizetype i = 0; i < m_out.size();) {
        if (m_out.at(i).kind == Kind::Command && due(m_out.at(i)) <= now) {
            late(m_out.at(i));
            m_out.removeAt(i);
        } else {
            ++i;
        }
    }
    auto const first = std::find_if(m_out.cbegin(), m_out.cend(), [](Request const& r) { return r.kind == Kind::Read && r.held; });
    if (first == m_out.cend() || now < due(*first))
        return next();
    if (heldUp(now) && now < due(*first) + std::max(m_heldUpLongest, now - m_tickAt)) {
        // The program itself was held up: the answer may be waiting to be
        // read. The time it was held up, its longest spell since the device's
        // last word, does not count.
        m_expiry.start(int(watch));
        return;
    }
    m_workFrom = now;
    m_heldUpLongest = 0;
    ++m_timeouts;
    ++m_backoff;
    QList<Request> givenUp;
    for (Request& request : m_out) {
        if (request.kind == Kind::Read && request.held) {
            request.held = false;
            givenUp.append(request);
        }
    }
    for (Request const& request : std::as_const(givenUp))
        settle(request, false, 0);
    next();
}

void PollTurns::late(Request const& request)
{
    if (request.kind == Kind::Write)
        return;
    m_late.append({ request.answers, request.number });
    if (m_late.size() > rememberedLate)
        m_late.removeFirst();
}

void PollTurns::arm()
{
    qint64 const now = m_clock.elapsed();
    if (m_out.isEmpty()) {
        m_watch.stop();
    } else if (!m_watch.isActive()) {
        m_tickAt = now;
        m_watch.start();
    }
    qint64 at = -1;
    auto const sooner = [&at](qint64 when) {
        if (at < 0 || when < at)
            at = when;
    };
    for (Request const& request : std::as_const(m_out)) {
        if (request.held)
            sooner(due(request));
    }
    for (auto const& [bytes, line] : m_lines) {
        for (Owner const& o : line.owners) {
            if (!o.out && o.due > now)
                sooner(o.due);
        }
    }
    if (at < 0)
        m_expiry.stop();
    else
        m_expiry.start(int(std::max<qint64>(0, at - now)));
}

// Nothing asked of the device that went away will be answered; the next
// one may answer otherwise.
void PollTurns::disconnected()
{
    for (auto const& [bytes, line] : m_lines) {
        for (Owner const& o : line.owners) {
            if (o.poll) {
                o.poll->m_out = false;
                o.poll->m_queued = false;
                o.poll->m_again = false;
            }
        }
    }
    m_lines.clear();
    m_out.clear();
    m_late.clear();
    m_again.clear();
    m_streamed.clear();
    m_smoothed = -1;
    m_variation = 0;
    m_backoff = 0;
    m_last = {};
    m_lastAnswer = -1;
    m_workFrom = -1;
    m_bytesAt = -1;
    m_bytesWaited = false;
    m_heldUpTo = -1;
    m_heldUpFor = 0;
    m_heldUpLongest = 0;
    m_expiry.stop();
    m_watch.stop();
}

} // namespace receiver::data::control
