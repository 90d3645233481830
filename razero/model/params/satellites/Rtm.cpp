/*
 * Requests the mask lines on update and shows them as list rows from a copy of its own, replaced
 * at each answer and cleared at a disconnection.
 */
#include "razero/model/params/satellites/Rtm.h"

#include <QDebug>

namespace razero::model::params::satellites {

Rtm::Rtm(razero::data::params::satellites::IRtm& data)
    : List({ { 256, "info" } })
    , m_data(data)
{
    m_data.complex().attachObserver(this);
    m_data.attachObserver(this);
    connect(this, &Rtm::update, this, [this] { m_data.complex().request(); });
    connect(this, &Rtm::idle, this, [this] { m_data.complex().stop(); });
}

QVariant Rtm::data(QModelIndex const& index, int role) const
{
    if (role == 256)
        return m_lines.value(index.row());
    qDebug() << "unknown role" << role;
    return {};
}

void Rtm::dataUpdated()
{
    QStringList lines;
    for (qint64 i = 0; i < m_data.data().count(); ++i)
        lines.append(QString::fromLatin1(m_data.data().info(i)));
    // Stored before the rebuild, so that views asking for rows during it get the new lines.
    m_lines = lines;
    rebuild(m_lines.size());
}

void Rtm::errorOccured()
{
}

void Rtm::disconnected()
{
    m_lines.clear();
    rebuild(0);
}

} // namespace razero::model::params::satellites
