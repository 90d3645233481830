/*
 * Measures an on/off value against a baseline, the first value seen or the one fixed by settle(),
 * and passes later values on as text.
 */
#include "razeroModem/data/command/data/Bool.h"

#include "razeroModem/data/IChanges.h"

namespace razero_modem::data::command::data {

namespace {

QString text(bool value)
{
    return QLatin1String(value ? "on" : "off");
}

} // namespace

Bool::Bool(QByteArrayView group, QByteArrayView param, IChanges& changes)
    : m_group(group)
    , m_param(param)
    , m_changes(changes)
{
}

void Bool::valueChanged()
{
    if (!m_initialised) {
        m_initialised = true;
        m_initValue = m_value;
        return;
    }
    // Baseline true and new value false give "on", "off", "off"; going back to true gives equal
    // texts, which Changes takes as an edit undone.
    m_changes.process(m_group, m_param, text(m_initValue), text(m_value), text(m_value));
}

void Bool::clear()
{
    m_initValue = false;
    m_initialised = false;
}

void Bool::settle()
{
    if (m_initialised)
        return;
    m_initialised = true;
    m_initValue = m_value;
}

} // namespace razero_modem::data::command::data
