#include "nmea/protocol/Parser.h"

#include "utils/View.h"

#include <QDebug>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace nmea::protocol {

namespace {

// The longest address taken: proprietary ones are "P", a maker code and a
// sentence name.
constexpr qsizetype maxAddress = 10;

bool isAddressChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Fields hold printable ASCII; "$" would start the next sentence.
bool isFieldChar(char c)
{
    return c >= 0x20 && c <= 0x7e && c != '$';
}

// Whether any of eight bytes is "*" or a byte no field holds (below 0x20,
// above 0x7e, "$"): a sentence's fields are read a word at a time up to the
// word that holds its "*".
bool specialIn(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t high = ones * 0x80;
    auto const zeroIn = [](std::uint64_t w) { return (w - ones) & ~w & high; };
    std::uint64_t const below = (word - ones * 0x20) & ~word & high;
    std::uint64_t const above = ((word + ones * (0x7f - 0x7e)) | word) & high;
    return (below | above | zeroIn(word ^ (ones * '$')) | zeroIn(word ^ (ones * '*'))) != 0;
}

// The line end after a sentence is passed over, so that a block ending with
// it is done with its last sentence.
qsizetype skipLineEnd(QByteArrayView text, qsizetype pos)
{
    while (pos < text.size() && (text[pos] == '\r' || text[pos] == '\n'))
        ++pos;
    return pos;
}

} // namespace

// Approved sentences have a five-character address (talker and formatter);
// proprietary ones start with "P". The receiver's own frames ("$ANS,",
// "$MSG,", "$VER$ANS,") never match.
bool Parser::validAddress(QByteArrayView address)
{
    if (address.isEmpty() || address.size() > maxAddress)
        return false;
    if (address.front() < 'A' || address.front() > 'Z')
        return false;
    if (address.size() == 5)
        return true;
    return address.front() == 'P' && address.size() >= 4;
}

// text starts at a "$".
Parser::Scan Parser::scan(QByteArrayView text)
{
    Scan r;
    qsizetype const n = text.size();
    qsizetype i = 1;
    while (i < n && i <= maxAddress && isAddressChar(text[i]))
        ++i;
    if (i == n) {
        r.kind = Kind::Incomplete;
        r.stage = WaitAddress;
        return r;
    }
    if (text[i] != ',' || !validAddress(text.sliced(1, i - 1)))
        return r;
    r.address = i - 1;

    qsizetype j = i + 1;
    for (std::uint64_t word; j + qsizetype(sizeof word) <= n; j += sizeof word) {
        std::memcpy(&word, text.data() + j, sizeof word);
        if (specialIn(word))
            break;
    }
    while (j < n && text[j] != '*') {
        if (!isFieldChar(text[j]))
            return r;
        ++j;
    }
    if (j == n) {
        r.kind = Kind::Incomplete;
        r.stage = WaitFields;
        return r;
    }
    r.star = j;
    if (j + 2 >= n) {
        r.kind = Kind::Incomplete;
        r.stage = WaitChecksum;
        return r;
    }
    r.end = j + 3;
    r.kind = (utils::View::hexDigit(text[j + 1]) < 0 || utils::View::hexDigit(text[j + 2]) < 0) ? Kind::Broken : Kind::Complete;
    return r;
}

// Fields hold no "$": of the "$"s before the next "*" only the last can begin
// a sentence that ends there, and with no "*" left only the last "$" of the
// text (whose sentence is still to come). So a run of "$"s costs a search,
// not a scan of every one.
qsizetype Parser::nextStart()
{
    QByteArrayView const text(m_text);
    while (m_pos < text.size()) {
        qsizetype const star = text.indexOf('*', m_pos);
        qsizetype const end = star < 0 ? text.size() : star;
        qsizetype const start = text.sliced(m_pos, end - m_pos).lastIndexOf('$');
        if (start >= 0)
            return m_pos + start;
        if (star < 0)
            break;
        m_pos = star + 1;
    }
    return -1;
}

void Parser::process(QByteArray const& block)
{
    if (!m_inBlock && m_state.wait() && m_state.waitData().block() == WaitFields
        && std::all_of(block.begin(), block.end(), [](char c) { return isFieldChar(c) && c != '*'; })) {
        // More fields of a long sentence: appended, not scanned again.
        auto& wait = m_state.waitData();
        QByteArray text = wait.data();
        wait.setData({});
        text.append(block);
        if (text.size() > maxPending) {
            qDebug() << "NMEA sentence longer than" << maxPending << "bytes dropped";
            m_state.setIdle();
            return;
        }
        wait.setData(text);
        return;
    }
    if (!m_inBlock) {
        // A new block continues what the last one left pending.
        if (m_state.wait())
            m_text = m_state.waitData().data() + block;
        else
            m_text = block;
        m_pos = 0;
        m_inBlock = true;
    }
    m_state.setIdle();

    while (true) {
        qsizetype const start = m_text.indexOf('$', m_pos);
        if (start < 0)
            break;
        QByteArrayView const text = QByteArrayView(m_text).sliced(start);
        Scan const s = scan(text);
        switch (s.kind) {
        case Kind::NotSentence:
            m_pos = start + 1;
            if (m_pos < m_text.size() && m_text[m_pos] == '$') {
                qsizetype const next = nextStart();
                m_pos = next < 0 ? m_text.size() : next;
            }
            continue;
        case Kind::Incomplete:
            if (text.size() > maxPending) {
                qDebug() << "NMEA sentence longer than" << maxPending << "bytes dropped";
                m_pos = start + 1;
                continue;
            }
            m_state.setWait(s.stage, text.sliced(1, s.address).toByteArray(), text.toByteArray());
            m_text.clear();
            m_pos = 0;
            m_inBlock = false;
            return;
        case Kind::Broken:
            // What follows the "*" may already be the next sentence.
            qDebug() << "NMEA sentence with unreadable checksum dropped:" << text.first(s.end);
            ++m_unread;
            m_pos = start + s.star + 1;
            continue;
        case Kind::Complete:
            break;
        }

        m_pos = skipLineEnd(m_text, start + s.end);
        QByteArrayView const body = text.sliced(1, s.star - 1);
        auto const received = static_cast<std::uint8_t>(utils::View::hexDigit(text[s.star + 1]) * 16 + utils::View::hexDigit(text[s.star + 2]));
        auto const computed = utils::View::xorSum(body);
        if (received != computed) {
            qDebug() << "NMEA sentence with wrong checksum dropped:" << body << "curSum:"
                     << text.sliced(s.star + 1, 2) << "calcSum:" << QByteArray::number(computed, 16);
            ++m_unread;
            continue;
        }
        m_result.clear();
        m_result.setBody(body.toByteArray());
        m_result.setPrefix(prefix(body.first(s.address)));
        m_result.setBodySize(body.size());
        m_state.setComplete();
        if (m_pos >= m_text.size()) {
            m_text.clear();
            m_pos = 0;
            m_inBlock = false;
        }
        return;
    }

    m_text.clear();
    m_pos = 0;
    m_inBlock = false;
}

QByteArray Parser::prefix(QByteArrayView address)
{
    // A receiver repeats a handful of sentences: their addresses are shared
    // instead of allocated for every sentence. It repeats them in the same
    // order, so the search starts after the address found last.
    auto const same = [&](QByteArray const& known) {
        return known.size() == address.size() && std::memcmp(known.constData(), address.data(), address.size()) == 0;
    };
    qsizetype const count = m_addresses.size();
    for (qsizetype k = 0, at = m_lastAddress; k < count; ++k) {
        if (++at == count)
            at = 0;
        if (same(m_addresses.at(at))) {
            m_lastAddress = at;
            return m_addresses.at(at);
        }
    }
    QByteArray const made = address.toByteArray();
    if (m_addresses.size() < maxAddresses)
        m_addresses.append(made);
    return made;
}

bool Parser::finished() const
{
    return !m_inBlock;
}

receiver::protocol::parser::IState& Parser::state()
{
    return m_state;
}

receiver::protocol::parser::IResult& Parser::result()
{
    return m_result;
}

} // namespace nmea::protocol
