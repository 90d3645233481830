/*
 * Tells a reported value from an edit by one flag, which clear() resets and the first value or
 * settle() sets.
 */
#include "razeroModem/data/command/data/String.h"

#include "razeroModem/data/IChanges.h"
#include "razeroModem/data/command/data/IHelper.h"

namespace razero_modem::data::command::data {

String::String(QByteArrayView group, QByteArrayView param, IHelper& helper, IChanges& changes)
    : m_group(group)
    , m_param(param)
    , m_helper(helper)
    , m_changes(changes)
{
}

// The stored name serves only as a sign that a title was set; the text itself comes from the
// table.
QString String::name() const
{
    return m_name.isEmpty() ? m_name : m_helper.titleParam(m_group, m_param);
}

void String::clear(Clear what)
{
    m_initValue.clear();
    m_received = false;
    utils::data::control::String::clear(what);
}

void String::afterSetValue()
{
    if (!m_received) {
        m_initValue = m_value;
        m_received = true;
        return;
    }
    // An edit back to the reported value is passed on as well, with both values equal.
    m_changes.process(m_group, m_param, QString(m_initValue), QString(m_value), QString(m_value));
}

void String::setText(QString&& text)
{
    // Compared before the move, which leaves the argument's content unspecified.
    m_valueChanged = text != m_value;
    if (m_valueChanged)
        m_value = std::move(text);
}

void String::setTitle(QString const& title)
{
    setName(title);
}

void String::settle()
{
    if (m_received)
        return;
    m_initValue = m_value;
    m_received = true;
}

} // namespace razero_modem::data::command::data
