#pragma once

#include <QByteArray>
#include <QDebug>
#include <QString>

#include <functional>
#include <type_traits>
#include <utility>

namespace utils {

// Element access with a bounds test. An index outside the list gives the error
// value of the result type ("[err]" for texts, false for flags, an empty item
// otherwise) and a debug line with the index; it never reads outside the list.
class Items
{
public:
    template <class T>
    static T error()
    {
        if constexpr (std::is_same_v<T, QString>)
            return QStringLiteral("[err]");
        else if constexpr (std::is_same_v<T, QByteArray>)
            return QByteArrayLiteral("[err]");
        else if constexpr (std::is_same_v<T, bool>)
            return false;
        else
            return T{};
    }

    // The element at index.
    template <class Index, class List>
    static auto value(Index index, const List& list)
    {
        using Result = std::decay_t<decltype(list.at(0))>;
        if (!inside(index, list))
            return error<Result>();
        return Result(list.at(static_cast<qsizetype>(index)));
    }

    // A member of the element at index, or the result of a member function of
    // that element called with args.
    template <class Index, class List, class Member, class... Args>
    static auto value(Index index, const List& list, Member member, Args&&... args)
    {
        using Result = std::decay_t<decltype(std::invoke(member, list.at(0), std::forward<Args>(args)...))>;
        if (!inside(index, list))
            return error<Result>();
        return Result(std::invoke(member, list.at(static_cast<qsizetype>(index)), std::forward<Args>(args)...));
    }

private:
    template <class Index, class List>
    static bool inside(Index index, const List& list)
    {
        static_assert(std::is_integral_v<Index>, "an index is an integer");
        const auto i = static_cast<long long>(index);
        if (i >= 0 && i < static_cast<long long>(list.size()))
            return true;
        qDebug() << "[err] index" << i << "outside a list of" << list.size();
        return false;
    }
};

} // namespace utils
