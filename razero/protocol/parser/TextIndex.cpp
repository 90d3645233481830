/*
 * Answers searches and XORs for suffixes of one text, which are recognised by their common end
 * pointer. The tables count from that end, so an entry stays valid whichever suffix is asked
 * about. Each lookup goes through adopt() first, which drops the tables when the text is not
 * covered.
 */
#include "razero/protocol/parser/TextIndex.h"

#include "utils/View.h"

#include <algorithm>
#include <functional>

namespace razero::protocol::parser {

void TextIndex::forget()
{
    m_end = nullptr;
    m_size = 0;
    m_stars = {};
    m_dollars = {};
    m_crlfs = {};
    m_xorAsked = 0;
    m_xor.clear();
}

void TextIndex::adopt(QByteArrayView text)
{
    char const* const end = text.data() + text.size();
    // Only the end address and the size are compared: other bytes at the same place pass for the
    // old text unless forget() came between.
    if (end == m_end && text.size() <= m_size)
        return;
    forget();
    m_end = end;
    m_size = text.size();
}

qsizetype TextIndex::star(QByteArrayView text)
{
    return find(text, "*", m_stars);
}

qsizetype TextIndex::dollar(QByteArrayView text)
{
    return find(text, "$", m_dollars);
}

qsizetype TextIndex::crlf(QByteArrayView text)
{
    return find(text, utils::View::crlf, m_crlfs);
}

qsizetype TextIndex::find(QByteArrayView text, QByteArrayView needle, Positions& positions)
{
    adopt(text);
    if (!positions.built) {
        if (++positions.asked < 2)
            return text.indexOf(needle);
        QByteArrayView const whole(m_end - m_size, m_size);
        for (qsizetype at = whole.indexOf(needle); at >= 0; at = whole.indexOf(needle, at + 1))
            positions.fromEnd.push_back(m_size - at);
        positions.built = true;
    }
    // The first occurrence inside text: the largest distance within its size.
    auto const found = std::lower_bound(positions.fromEnd.begin(), positions.fromEnd.end(), text.size(),
                                        std::greater<qsizetype>());
    // In "a*b*" the distances are 3 and 1; for the suffix "b*" of size 2 the search passes 3,
    // stops at 1 and returns 2 - 1 = 1.
    return found == positions.fromEnd.end() ? -1 : text.size() - *found;
}

quint8 TextIndex::xorOf(QByteArrayView text, qsizetype size)
{
    adopt(text);
    if (m_xor.empty()) {
        if (++m_xorAsked < 2)
            return utils::View::xorSum(text.first(size));
        QByteArrayView const whole(m_end - m_size, m_size);
        m_xor.resize(size_t(m_size) + 1);
        m_xor[0] = 0;
        for (qsizetype k = 1; k <= m_size; ++k)
            m_xor[size_t(k)] = m_xor[size_t(k - 1)] ^ quint8(whole[m_size - k]);
    }
    // The tail common to both entries cancels out: for a text of 10 bytes and size 4, entries 10
    // and 6 leave the first four bytes.
    return m_xor[size_t(text.size())] ^ m_xor[size_t(text.size() - size)];
}

} // namespace razero::protocol::parser
