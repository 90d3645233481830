/*
 * Turns a device's text into a stored flag: setValue() decides it, then calls the virtual
 * valueChanged(), empty here for a derived class to override.
 */
#include "receiver/data/control/Bool.h"

#include <algorithm>
#include <array>

namespace receiver::data::control {

namespace {

constexpr std::array<QByteArrayView, 4> trueTexts{ QByteArrayView("on"), QByteArrayView("y"),
                                                   QByteArrayView("yes"), QByteArrayView("1") };

} // namespace

QString Bool::name() const
{
    return m_name;
}

bool Bool::value() const
{
    return m_value;
}

void Bool::valueChanged()
{
}

void Bool::setValue(QByteArrayView text)
{
    QByteArrayView const trimmed = text.trimmed();
    // Whole texts are compared, so " yes " gives on, while "Yes", "1.0" or an empty text gives
    // off.
    m_value = std::any_of(trueTexts.begin(), trueTexts.end(),
                          [&](QByteArrayView t) { return t == trimmed; });
    // Comes after the store, so an override calling value() gets the new state.
    valueChanged();
}

} // namespace receiver::data::control
