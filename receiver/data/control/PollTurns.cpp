#include "receiver/data/control/PollTurns.h"

#include "receiver/Signals.h"
#include "receiver/data/control/Poll.h"

#include <algorithm>
#include <utility>

namespace receiver::data::control {

namespace {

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
    if (m_going) {
        // What a read sends in its turn is that turn's request.
        Request& turn = m_out.last();
        turn.owner = &owner;
        emit m_hub.send(line);
        if (went)
            went();
        return;
    }
    auto const same = std::find_if(m_reads.begin(), m_reads.end(), [&](OneShot const& waiting) {
        return waiting.owner.data() == &owner && waiting.id == id;
    });
    if (same != m_reads.end()) {
        same->line = line;
        same->went = std::move(went);
        same->due = 0;
    } else {
        m_reads.append({ &owner, id, line, std::move(went) });
    }
    next();
}

void PollTurns::cancel(QObject const& owner)
{
    m_reads.removeIf([&](OneShot const& read) { return read.owner == &owner; });
    for (Request& request : m_out) {
        if (request.owner == &owner)
            request.line.clear();
    }
}

void PollTurns::write(QObject& owner, QByteArray const& line)
{
    Request request;
    request.owner = &owner;
    request.answers = taggedWith(idOf(line));
    request.place = false;
    enter(std::move(request));
    bool const outer = std::exchange(m_sending, true);
    emit m_hub.send(line);
    m_sending = outer;
    arm();
}

PollTurns::Answered PollTurns::answered(QObject const& owner) const
{
    if (m_last.write == &owner)
        return Answered::Write;
    return m_last.reads.contains(&owner) ? Answered::Read : Answered::Other;
}

bool PollTurns::awaited(QObject const& owner) const
{
    return std::any_of(m_out.cbegin(), m_out.cend(),
                       [&](Request const& request) { return request.place && request.held && request.owner == &owner; })
           || std::any_of(m_reads.cbegin(), m_reads.cend(), [&](OneShot const& read) { return read.owner == &owner; });
}

bool PollTurns::superseded(QObject const& owner) const
{
    return m_last.newer.contains(&owner);
}

bool PollTurns::unanswered(QObject const& owner) const
{
    return std::any_of(m_out.cbegin(), m_out.cend(),
                       [&](Request const& request) { return request.place && request.owner == &owner; })
           || std::any_of(m_reads.cbegin(), m_reads.cend(), [&](OneShot const& read) { return read.owner == &owner; });
}

bool PollTurns::owes(QByteArray const& id) const
{
    return m_owed.contains(id);
}

bool PollTurns::writing(QObject const& owner) const
{
    return std::any_of(m_out.cbegin(), m_out.cend(),
                       [&](Request const& request) { return !request.place && request.owner == &owner; });
}

qsizetype PollTurns::taken() const
{
    return std::count_if(m_out.cbegin(), m_out.cend(),
                         [](Request const& request) { return request.place && request.held; });
}

qint64 PollTurns::hold() const
{
    qint64 const learned
        = m_smoothed < 0 ? unknown : std::max(floor, m_smoothed + std::max(4 * m_variation, m_smoothed));
    if (m_backoff == 0)
        return learned;
    return std::min(learned << std::min(m_backoff, 8), std::max(learned, quietest));
}

void PollTurns::ask(Poll& poll)
{
    if (m_waiting.contains(&poll))
        return;
    poll.m_queued = true;
    m_waiting.append(&poll);
    next();
}

void PollTurns::withdraw(Poll& poll)
{
    m_waiting.removeOne(&poll);
    poll.m_queued = false;
}

// Its requests stay in the ledger until the device answers them or passes
// over them.
void PollTurns::gone(Poll& poll)
{
    m_waiting.removeOne(&poll);
    for (Request& request : m_out) {
        if (request.poll == &poll)
            request.poll = nullptr;
    }
}

void PollTurns::next()
{
    qint64 const now = m_clock.elapsed();
    qsizetype const places = m_backoff > 0 ? 1 : limit;
    while (taken() < places) {
        // After a time-out a one-shot read and a periodic one go in
        // turn, so that neither keeps the other from it.
        bool const periodicFirst = m_backoff > 0 && m_periodicNext && !m_waiting.isEmpty();
        if (!periodicFirst && sendOneShot(now)) {
            m_periodicNext = true;
            continue;
        }
        if (m_waiting.isEmpty())
            break;
        m_periodicNext = false;
        // A read with no copy at the device goes before one with.
        auto const fresh = std::find_if(m_waiting.cbegin(), m_waiting.cend(), [this](Poll const* waiting) {
            return std::none_of(m_out.cbegin(), m_out.cend(), [waiting](Request const& out) { return out.poll == waiting; });
        });
        Poll& poll = *m_waiting.takeAt(fresh == m_waiting.cend() ? 0 : fresh - m_waiting.cbegin());
        Request request;
        request.poll = &poll;
        request.owner = &poll;
        request.answers = poll.m_answers;
        enter(std::move(request));
        Poll const* const outer = std::exchange(m_going, &poll);
        poll.go();
        m_going = outer;
    }
    arm();
}

bool PollTurns::sendOneShot(qint64 now)
{
    m_reads.removeIf([](OneShot const& read) { return !read.owner; });
    auto const due = std::find_if(m_reads.cbegin(), m_reads.cend(), [now](OneShot const& read) { return read.due <= now; });
    if (due == m_reads.cend())
        return false;
    OneShot const read = *due;
    m_reads.erase(due);
    Request request;
    request.owner = read.owner;
    request.answers = taggedWith(read.id);
    request.id = read.id;
    request.line = read.line;
    request.went = read.went;
    enter(std::move(request));
    bool const outer = std::exchange(m_sending, true);
    emit m_hub.send(read.line);
    m_sending = outer;
    if (read.went)
        read.went();
    return true;
}

void PollTurns::enter(Request request)
{
    request.sentAt = m_clock.elapsed();
    request.number = ++m_asked;
    request.timeouts = m_timeouts;
    m_out.append(std::move(request));
    if (m_out.size() > kept) {
        auto const oldest = std::find_if(m_out.cbegin(), m_out.cend(), [](Request const& out) { return !out.held; });
        if (oldest != m_out.cend())
            m_out.erase(oldest);
    }
}

// A command sent beside the reads (a write, a line the user typed) is at the
// device in its order: its verdict, tagged with its id or with none, is the
// device's word on it.
void PollTurns::sent(QByteArray const& line)
{
    if (m_going || m_sending || !line.startsWith('$'))
        return;
    Request request;
    request.answers = taggedWith(idOf(line));
    request.place = false;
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
    auto const read = [&](Request const& request) { return request.place && !accepted && request.answers(prefix); };
    bool const readOut = std::any_of(m_out.cbegin(), m_out.cend(), read);
    auto const fits = [&](Request const& request) {
        return read(request) || (!request.place && (verdict || !readOut) && request.answers(prefix));
    };
    auto const found = std::find_if(m_out.cbegin(), m_out.cend(), fits);
    int const owed = m_owed.value(prefix).count;
    // The device answers in order: a value owed to a copy is the copy's
    // before a write's, and before a read's while a command sent before
    // that read is unanswered.
    bool const owedFirst
        = found != m_out.cend() && owed > 0
          && (!found->place || std::any_of(m_out.cbegin(), found, [](Request const& out) { return !out.place; }));
    if (found == m_out.cend() || owedFirst) {
        // Data all the same: a verdict, an answer owed to a copy, or a
        // sentence nobody asked for.
        if (verdict || owed > 0) {
            if (!verdict && --m_owed[prefix].count == 0)
                m_owed.remove(prefix);
            // The device's word all the same, on what it worked on since its
            // previous word: its silence ends.
            timed(m_lastAnswer, false);
            next();
        } else if (sentence(body, prefix)) {
            m_streamed.insert(prefix);
        }
        // A one-shot read of it the turns would ask again has its answer; one
        // its owner asked since waits for a newer word.
        if (!verdict && !sentence(body, prefix))
            m_reads.removeIf([&](OneShot const& waiting) { return waiting.id == prefix && waiting.due > 0; });
        return;
    }
    if (sentence(body, prefix) && m_streamed.contains(prefix)) {
        // A streamed sentence passes over nothing: it ends its own reads only
        // while nothing else holds a place or waits for a verdict.
        if (std::none_of(m_out.cbegin(), m_out.cend(),
                         [&](Request const& request) { return request.held && !read(request); }))
            end(0, read);
        next();
        return;
    }
    Request const first = *found;
    qsizetype const at = found - m_out.cbegin();
    // The copies of a read: those of its kind up to a command sent beside
    // the reads, which may change what a later one reads.
    auto const command = std::find_if(found, m_out.cend(), [](Request const& request) { return !request.place; });
    quint64 const before = command == m_out.cend() ? m_asked + 1 : command->number;
    auto const copy = [&](Request const& request) { return read(request) && request.number < before; };
    int const copies = first.place ? int(std::count_if(found, command, read)) : 1;
    // The device answered what was asked after the copies of a kind: their
    // answers will not come any more.
    m_owed.removeIf([&first](auto const& kind) { return kind.value().after < first.number; });
    // Karn's rule: only an answer that can be told apart is timed.
    bool const told = copies == 1 && !m_owed.contains(prefix) && first.held && first.timeouts == m_timeouts;
    if (copies > 1) {
        Owed& copied = m_owed[prefix];
        copied.count += copies - 1;
        copied.after = std::prev(command)->number;
    }
    m_last.number = first.number;
    if (first.place) {
        end(at, copy);
        // Its owners' reads asked after the command read what it made.
        for (QObject const* const owner : std::as_const(m_last.reads)) {
            bool const newer = std::any_of(m_out.cbegin(), m_out.cend(), [&](Request const& request) {
                return request.place && request.owner == owner && request.number > before;
            }) || (before <= m_asked && std::any_of(m_reads.cbegin(), m_reads.cend(), [&](OneShot const& waiting) {
                return waiting.owner == owner;
            }));
            if (newer)
                m_last.newer.append(owner);
        }
    } else {
        end(at, [&first](Request const& request) { return request.number == first.number; });
    }
    timed(first.sentAt, told);
    next();
}

void PollTurns::end(qsizetype at, std::function<bool(Request const&)> const& ends)
{
    QList<std::pair<Request, bool>> ended;
    QList<Request> kept;
    for (qsizetype i = 0; i < m_out.size(); ++i) {
        Request const& request = m_out.at(i);
        bool const answered = i >= at && ends(request);
        if (answered && request.owner) {
            if (request.place)
                m_last.reads.append(request.owner.data());
            else
                m_last.write = request.owner.data();
        }
        if (i < at || answered)
            ended.append({ request, answered });
        else
            kept.append(request);
    }
    m_out = std::move(kept);
    for (auto const& [request, answered] : std::as_const(ended))
        this->ended(request, answered);
}

// A read the device passed over is asked again: a periodic one at its
// period, a one-shot one after a time-out, unless it was asked again since.
void PollTurns::ended(Request const& request, bool answered)
{
    if (request.poll) {
        bool const another = std::any_of(m_out.cbegin(), m_out.cend(), [&](Request const& out) {
            return out.poll == request.poll && out.held;
        });
        if (!another)
            request.poll->end();
        return;
    }
    if (answered) {
        // A late answer: the read asked again after its time-out has it.
        m_reads.removeIf([&request](OneShot const& waiting) { return waiting.again == request.number; });
        return;
    }
    if (!request.held || !request.place || request.line.isEmpty() || !request.owner)
        return;
    bool const again = std::any_of(m_out.cbegin(), m_out.cend(), [&](Request const& out) {
        return out.owner == request.owner && out.id == request.id;
    });
    if (!again && !waits(request))
        m_reads.append({ request.owner, request.id, request.line, request.went, m_clock.elapsed() + hold() });
}

void PollTurns::timed(qint64 sentAt, bool told)
{
    qint64 const now = m_clock.elapsed();
    qint64 const from = std::max(sentAt, m_lastAnswer);
    // The answer came with the last bytes read, unless they were read
    // before the device could have answered it; -1: it may have waited for
    // the program.
    qint64 const arrived = m_bytesAt >= from ? (m_bytesWaited ? -1 : m_bytesAt) : heldUp(now) ? -1 : now;
    // An answer told apart ends the backoff: the device answers in its time.
    if (told)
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

qsizetype PollTurns::firstHeld() const
{
    auto const held = std::find_if(m_out.cbegin(), m_out.cend(),
                                   [](Request const& request) { return request.place && request.held; });
    return held == m_out.cend() ? -1 : held - m_out.cbegin();
}

// The device has been silent for the time-out on the read it works on, and
// so on every read after it: none holds a place any more, each asks again,
// and until the device speaks one request at a time goes, each with a
// longer time-out.
void PollTurns::expire()
{
    qsizetype const first = firstHeld();
    qint64 const now = m_clock.elapsed();
    if (first < 0)
        return next();
    qint64 const due = std::max(m_out.at(first).sentAt, m_workFrom) + hold();
    if (now < due)
        return next();
    if (heldUp(now) && now < due + std::max(m_heldUpLongest, now - m_tickAt)) {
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
        if (request.place && request.held) {
            request.held = false;
            givenUp.append(request);
        }
    }
    for (Request const& request : std::as_const(givenUp)) {
        if (request.poll)
            ended(request, false);
        else if (request.owner && !request.line.isEmpty() && !waits(request))
            m_reads.append({ request.owner, request.id, request.line, request.went, now, request.number });
    }
    next();
}

bool PollTurns::waits(Request const& request) const
{
    return std::any_of(m_reads.cbegin(), m_reads.cend(), [&](OneShot const& read) {
        return read.owner == request.owner && read.id == request.id;
    });
}

void PollTurns::arm()
{
    if (m_out.isEmpty()) {
        m_watch.stop();
    } else if (!m_watch.isActive()) {
        m_tickAt = m_clock.elapsed();
        m_watch.start();
    }
    qint64 at = -1;
    if (qsizetype const first = firstHeld(); first >= 0)
        at = std::max(m_out.at(first).sentAt, m_workFrom) + hold();
    for (OneShot const& read : std::as_const(m_reads)) {
        if (at < 0 || read.due < at)
            at = read.due;
    }
    if (at < 0)
        m_expiry.stop();
    else
        m_expiry.start(int(std::max<qint64>(0, at - m_clock.elapsed())));
}

// Nothing asked of the device that went away will be answered; the next
// one may answer otherwise.
void PollTurns::disconnected()
{
    for (Poll* const poll : std::as_const(m_waiting))
        poll->m_queued = false;
    QList<Request> const out = std::exchange(m_out, {});
    m_waiting.clear();
    m_reads.clear();
    m_streamed.clear();
    m_owed.clear();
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
    for (Request const& request : out) {
        if (request.poll)
            request.poll->end();
    }
}

} // namespace receiver::data::control
