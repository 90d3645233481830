/*
 * Finds the device's text among the keys and keeps just its position; the list is const, so a
 * position found stays valid for aliases() and value().
 */
#include "receiver/data/control/Enum.h"

#include <QDebug>

namespace receiver::data::control {

Enum::Enum(Values values)
    : m_values(std::move(values))
{
}

QString Enum::name() const
{
    // A title function, once set, wins over the stored name.
    return m_title ? m_title() : m_name;
}

qint64 Enum::index() const
{
    return m_index;
}

QStringList Enum::aliases() const
{
    QStringList texts;
    texts.reserve(m_values.size());
    for (auto const& [key, text] : m_values)
        texts.append(text ? text() : QString());
    return texts;
}

QByteArray Enum::value(qint64 i) const
{
    if (i < 0 || i >= m_values.size()) {
        qDebug() << "choice index" << i << "outside the list of" << m_values.size();
        return {};
    }
    return m_values.at(i).first;
}

qint64 Enum::size() const
{
    return m_values.size();
}

void Enum::set(QString (*title)(), QString const& text)
{
    set(title(), text);
    // Must come after the inner set(), which resets m_title to null.
    m_title = title;
}

void Enum::set(QString&& name, QString const& text)
{
    m_title = nullptr;
    m_name = std::move(name);
    QString const trimmed = text.trimmed();
    // The first of duplicate keys wins: with keys "0" and "1", the text " 1 " gives index 1.
    for (qint64 i = 0; i < m_values.size(); ++i) {
        if (QString::fromLatin1(m_values.at(i).first) == trimmed) {
            m_index = i;
            return;
        }
    }
    m_index = -1;
    qDebug() << "no choice matches" << text;
}

} // namespace receiver::data::control
