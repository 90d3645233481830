#pragma once

#include "utils/data/control/IString.h"
#include "utils/data/control/String.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDebug>
#include <QString>

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace receiver::data::control {

namespace string_ex {

template <typename Field, typename T, typename = void>
struct HasText : std::false_type {};
template <typename Field, typename T>
struct HasText<Field, T, std::void_t<decltype(Field::text(std::declval<T const&>()))>> : std::true_type {};

} // namespace string_ex

// One field of a parsed answer, kept as a typed value and as display texts.
// A field descriptor type gives `static QString title()` and, for numbers,
// `static QString text(T const&)`, the value text (texts and byte strings
// show themselves: byte strings trimmed and decoded as UTF-8).
//
// The value text follows the value; a double that moves by less than 0.001
// from the last stored value is not renewed. The first value after
// construction, a clear or an unreadable reading is always shown, so a first
// reading of 0 reads "0" rather than nothing.
template <typename T>
class StringEx
{
    static_assert(std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>
                  || std::is_same_v<T, long long> || std::is_same_v<T, double>);

public:
    T const& value() const { return m_value; }
    utils::data::control::IString const& text() const { return m_text; }
    bool hasValue() const { return m_hasValue; }

    // Gives the title; it stays until clear() empties the name and is read
    // in the language of the moment.
    template <typename Field>
    void setName()
    {
        if (!m_text.name().isEmpty())
            return;
        m_text.setName(&Field::title);
    }

    template <typename Field>
    void setValue(T v)
    {
        if (m_hasValue && same(v))
            return;
        m_value = std::move(v);
        m_hasValue = true;
        m_text.setValue(toText<Field>(m_value));
        m_text.afterSetValue();
    }

    // A number read from an answer field; an empty field counts as 0.
    template <typename Field>
    void set(QByteArrayView const& text)
    {
        static_assert(std::is_same_v<T, long long> || std::is_same_v<T, double>);
        setName<Field>();
        bool ok = false;
        T number{};
        if constexpr (std::is_same_v<T, double>) {
            number = text.toDouble(&ok);
        } else {
            number = text.toLongLong(&ok);
            ok = ok && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
        }
        if (ok)
            return setValue<Field>(number);
        if (text.trimmed().isEmpty())
            return setValue<Field>(T{});
        m_value = T{};
        m_hasValue = false;
        m_text.setValue(QString());
        qDebug() << "not a number:" << text;
    }

    // A number typed by the user.
    template <typename Field>
    void set(QString const& text)
    {
        static_assert(std::is_same_v<T, long long>);
        QByteArray const bytes = text.toUtf8();
        set<Field>(QByteArrayView(bytes));
    }

    void clear(utils::data::control::IString::Clear what)
    {
        m_value = T{};
        m_hasValue = false;
        m_text.clear(what);
    }

private:
    bool same(T const& v) const
    {
        if constexpr (std::is_same_v<T, double>)
            return std::fabs(v - m_value) < 0.001;
        else
            return v == m_value;
    }

    template <typename Field>
    static QString toText(T const& v)
    {
        if constexpr (string_ex::HasText<Field, T>::value)
            return Field::text(v);
        else if constexpr (std::is_same_v<T, QString>)
            return v;
        else if constexpr (std::is_same_v<T, QByteArray>)
            return QString::fromUtf8(v.trimmed());
        else
            return QString::number(v);
    }

    T m_value{};
    utils::data::control::String m_text;
    bool m_hasValue = false;
};

} // namespace receiver::data::control
