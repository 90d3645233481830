/*
 * Holds a choice as an index into two parallel lists, the modem's value keys and the display
 * texts. Both setIndex() overloads reject unknown input and end in process(), which takes the
 * first index as the baseline and sends later ones to the change list. The user's overload fixes
 * the baseline beforehand, so even a first edit counts as a change.
 */
#include "razeroModem/data/command/data/Enum.h"

#include "razeroModem/data/IChanges.h"
#include "razeroModem/data/command/data/IHelper.h"

#include <QDebug>

namespace razero_modem::data::command::data {

Enum::Enum(QByteArrayView group, QByteArrayView param, IHelper& helper, IChanges& changes,
           QStringList values, QStringList aliases)
    : m_group(group)
    , m_param(param)
    , m_helper(helper)
    , m_changes(changes)
    , m_values(std::move(values))
    , m_aliases(std::move(aliases))
{
}

Enum::~Enum() = default;

QString Enum::name() const
{
    return m_helper.titleParam(m_group, m_param);
}

qint64 Enum::index() const
{
    return m_index;
}

QStringList Enum::aliases() const
{
    return m_aliases;
}

QString Enum::value()
{
    return m_index >= 0 && m_index < m_values.size() ? m_values.at(m_index) : QString();
}

qsizetype Enum::index(QStringView text)
{
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        if (m_values.at(i) == text)
            return i;
    }
    return -1;
}

void Enum::setIndex(QStringView text)
{
    qsizetype const i = index(text);
    if (i == -1) {
        qDebug() << "unknown choice" << text << "of" << m_param.toByteArray();
        return;
    }
    process(i);
}

void Enum::setIndex(qsizetype i)
{
    if (i < 0 || i >= m_values.size()) {
        qDebug() << "choice index outside the list" << i << "of" << m_param.toByteArray();
        return;
    }
    // A choice the modem did not report: what the user saw counts as reported.
    if (!m_received) {
        // After a clear() at index 2, a user's choice of 0 is listed as a change from alias 2 to
        // alias 0. If no index was ever set, the baseline is -1 and its alias is empty.
        m_initIndex = m_index;
        m_received = true;
    }
    process(i);
}

void Enum::process(qsizetype i)
{
    // Stored first, because value() below reads m_index.
    m_index = i;
    if (!m_received) {
        m_initIndex = i;
        m_received = true;
        return;
    }
    m_changes.process(m_group, m_param, alias(m_initIndex), alias(i), value());
}

void Enum::clear()
{
    m_initIndex = -1;
    m_received = false;
}

QString Enum::alias(qsizetype i) const
{
    return i >= 0 && i < m_aliases.size() ? m_aliases.at(i) : QString();
}

} // namespace razero_modem::data::command::data
