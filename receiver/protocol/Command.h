#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>

namespace receiver::protocol {

// A request as it travels: the tag the receiver echoes as the answer's prefix,
// and the command text after it ("GET,ID,ALL", "EMP", "GGA").
//
// An id holds at most 6 bytes and does not start with an ASCII digit; the
// empty id is allowed. A record built with an id that breaks a rule keeps it
// unchanged and writes a critical line for every rule broken.
struct Command
{
    QByteArray id;
    QByteArray name;

    Command() = default;
    Command(QByteArray id, QByteArray name);
    explicit Command(QByteArray id);

    // Built from string literals the texts are referenced, not copied. Only
    // pass literals (or other arrays that outlive every copy of the record).
    template <std::size_t N, std::size_t M>
    Command(char const (&id)[N], char const (&name)[M])
        : Command(literal(id), literal(name))
    {}
    template <std::size_t N>
    explicit Command(char const (&id)[N])
        : Command(literal(id), QByteArray())
    {}

    // True when the id holds at most 6 bytes.
    static bool size(QByteArrayView id);
    // True when the id is empty or its first byte is not an ASCII digit.
    static bool noFirstDigit(QByteArrayView id);
    // Both rules.
    static bool valid(QByteArrayView id);

    static constexpr qsizetype maxIdSize = 6;

private:
    template <std::size_t N>
    static QByteArray literal(char const (&text)[N])
    {
        return QByteArray::fromRawData(text, qsizetype(N) - 1);
    }
    void check() const;
};

inline bool operator==(Command const& a, Command const& b)
{
    return a.id == b.id && a.name == b.name;
}
inline bool operator!=(Command const& a, Command const& b)
{
    return !(a == b);
}

} // namespace receiver::protocol
