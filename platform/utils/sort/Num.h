#pragma once

#include <QChar>

#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

namespace utils::sort {

// Natural order of texts: runs of digits compare by their value, every other
// character by its UTF-16 code unit (case-sensitive).
class Num
{
public:
    static constexpr bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

    // The value of the digit run [first, last); a run too long for 64 bits
    // gives the largest value.
    template <class It>
    static std::int64_t toInt64(It first, It last)
    {
        constexpr auto max = std::numeric_limits<std::int64_t>::max();
        std::int64_t v = 0;
        for (; first != last; ++first) {
            const int d = toQChar(*first).unicode() - u'0';
            if (v > (max - d) / 10)
                return max;
            v = v * 10 + d;
        }
        return v;
    }

    // Whether a sorts before b (ascending) or after it (descending). Descending
    // is exactly the reverse of ascending; equal texts sort in neither order.
    template <class RangeA, class RangeB>
    static bool pred(const RangeA& a, const RangeB& b, bool ascending)
    {
        auto ia = std::begin(a);
        auto ib = std::begin(b);
        const auto ea = std::end(a);
        const auto eb = std::end(b);
        bool lastDigit = false;
        while (ia != ea && ib != eb && toQChar(*ia) == toQChar(*ib)) {
            lastDigit = isDigit(toQChar(*ia));
            ++ia;
            ++ib;
        }
        if (ia == ea)
            return ascending && ib != eb;
        if (ib == eb)
            return !ascending;

        const QChar ca = toQChar(*ia);
        const QChar cb = toQChar(*ib);
        const bool da = isDigit(ca);
        const bool db = isDigit(cb);
        if (da && db) {
            const auto va = toInt64(ia, runEnd(ia, ea));
            const auto vb = toInt64(ib, runEnd(ib, eb));
            return ascending ? va < vb : va > vb;
        }
        if (da != db && lastDigit)
            return ascending ? !da : da;
        return ascending ? ca.unicode() < cb.unicode() : ca.unicode() > cb.unicode();
    }

private:
    template <class C>
    static constexpr QChar toQChar(C c)
    {
        if constexpr (std::is_same_v<std::decay_t<C>, char>)
            return QChar(QLatin1Char(c));
        else
            return QChar(c);
    }

    template <class It>
    static It runEnd(It first, It last)
    {
        while (first != last && isDigit(toQChar(*first)))
            ++first;
        return first;
    }
};

} // namespace utils::sort
