#include "razero/protocol/parser/BodyWatch.h"

#include "utils/View.h"

namespace razero::protocol::parser {

namespace {

// The longest command id, "$" and frame name between a frame's "$" and its
// first ",".
constexpr qsizetype longestIdentifier = 12;

bool identifierChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '$';
}

// Frames and sentences hold printable ASCII and line ends only.
bool frameChar(char c)
{
    return (c >= 0x20 && c <= 0x7e) || c == '\r' || c == '\n';
}

} // namespace

void BodyWatch::start()
{
    *this = BodyWatch();
}

bool BodyWatch::ended() const
{
    return m_ended && m_starts.empty() && m_begun.none();
}

bool BodyWatch::read(QByteArrayView bytes)
{
    qsizetype at = 0;
    if (!m_firstLine) {
        // A body may start with what looks like a frame (a name, a sentence
        // it quotes): its first line is its own.
        for (;;) {
            qsizetype const lf = bytes.indexOf('\n', at);
            if (lf < 0) {
                if (!bytes.isEmpty())
                    m_cr = bytes.back() == '\r';
                return m_whole;
            }
            bool const crlf = lf > 0 ? bytes[lf - 1] == '\r' : m_cr;
            at = lf + 1;
            if (crlf)
                break;
        }
        m_firstLine = true;
    }
    // The next "$" and "*" from `at` on, searched again only once passed.
    qsizetype dollar = -2;
    qsizetype star = -2;
    while (at < bytes.size() && !m_whole) {
        if (m_starts.empty() && m_begun.none() && m_afterStar < 0) {
            // Nothing under way: on to where something may begin or end.
            if (dollar != -1 && dollar < at)
                dollar = bytes.indexOf('$', at);
            if (star != -1 && star < at)
                star = bytes.indexOf('*', at);
            if (dollar < 0 && star < 0)
                break;
            at = dollar < 0 ? star : star < 0 ? dollar : qMin(dollar, star);
        }
        take(bytes[at++]);
    }
    return m_whole;
}

void BodyWatch::take(char c)
{
    m_sum ^= quint8(c);
    if (m_afterStar >= 0 && afterStar(c))
        return;
    if (!m_starts.empty()) {
        auto kept = m_starts.begin();
        for (Start start : m_starts) {
            if (c == ',' && start.identifier > 0)
                m_begun.set(start.sum);
            else if (identifierChar(c) && ++start.identifier <= longestIdentifier)
                *kept++ = start;
        }
        m_starts.erase(kept, m_starts.end());
    }
    if (!frameChar(c))
        m_begun.reset();
    if (c == '$') {
        m_starts.push_back({ m_sum, 0 });
    } else if (c == '*') {
        m_afterStar = 0;
        m_starSum = m_sum ^ quint8('*');
        m_value = 0;
    }
}

bool BodyWatch::afterStar(char c)
{
    if (m_afterStar < 2) {
        if (int const digit = utils::View::hexDigit(c); digit >= 0) {
            m_value = m_value * 16 + digit;
            if (++m_afterStar == 2) {
                // The checksum covers what lies between the "$" and the "*".
                m_whole = m_begun.test(size_t(quint8(m_starSum ^ quint8(m_value))));
                m_begun.reset();
            }
            return true;
        }
    } else if (c == (m_afterStar == 2 ? '\r' : '\n')) {
        if (++m_afterStar == 4) {
            m_afterStar = -1;
            m_ended = true;
        }
        return true;
    }
    // No frame's end after all.
    m_afterStar = -1;
    m_begun.reset();
    return false;
}

} // namespace razero::protocol::parser
