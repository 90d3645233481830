#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstring>
#include <type_traits>
#include <utility>

#include "utils/data/control/IString.h"

namespace utils::seq {

namespace detail {

inline qsizetype length(const QByteArray& piece) { return piece.size(); }
inline qsizetype length(QByteArrayView piece) { return piece.size(); }
inline qsizetype length(char) { return 1; }
inline qsizetype length(const char* piece) { return piece ? qsizetype(std::strlen(piece)) : 0; }

inline void append(QByteArray& out, const QByteArray& piece) { out.append(piece); }
inline void append(QByteArray& out, QByteArrayView piece) { out.append(piece); }
inline void append(QByteArray& out, char piece) { out.append(piece); }
inline void append(QByteArray& out, const char* piece)
{
    if (piece)
        out.append(piece);
}

template <class T, class = void>
struct HasClear : std::false_type {};
template <class T>
struct HasClear<T, std::void_t<decltype(std::declval<T&>().clear())>> : std::true_type {};

template <class T, class = void>
struct HasSetText : std::false_type {};
template <class T>
struct HasSetText<T, std::void_t<decltype(std::declval<T&>().set(QByteArrayView()))>> : std::true_type {};

template <class T>
void reset(T& item)
{
    if constexpr (std::is_base_of_v<data::control::IString, T>)
        item.clear(data::control::IString::Both);
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        item = T{};
    else if constexpr (HasClear<T>::value)
        item.clear();
    else if constexpr (HasSetText<T>::value)
        item.set(QByteArrayView());
    else
        static_assert(HasClear<T>::value, "seq::clear: the item has no reset of its own");
}

} // namespace detail

// The head followed by the pieces in order; each piece is a QByteArray, a
// QByteArrayView, one byte or a zero-terminated text.
template <class... Pieces>
QByteArray fmt(QByteArray&& head, const Pieces&... pieces)
{
    QByteArray out(std::move(head));
    out.reserve(out.size() + (qsizetype(0) + ... + detail::length(pieces)));
    (detail::append(out, pieces), ...);
    return out;
}

// Resets every item in order with the item's own reset: text pairs are
// cleared (name and value), numbers set to 0, other items cleared or set from
// an empty text.
template <class... Items>
void clear(Items&... items)
{
    (detail::reset(items), ...);
}

} // namespace utils::seq
