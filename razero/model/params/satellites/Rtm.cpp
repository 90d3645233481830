#include "razero/model/params/satellites/Rtm.h"

#include <QDebug>

namespace razero::model::params::satellites {

Rtm::Rtm(razero::data::params::satellites::IRtm& data)
    : List({ { 256, "info" } })
    , m_data(data)
{
    m_data.complex().attachObserver(this);
    connect(this, &Rtm::update, this, [this] { m_data.complex().request(); });
}

QVariant Rtm::data(QModelIndex const& index, int role) const
{
    if (role == 256)
        return QString::fromLatin1(m_data.data().info(index.row()));
    qDebug() << "unknown role" << role;
    return {};
}

void Rtm::dataUpdated()
{
    rebuild(m_data.data().count());
}

void Rtm::errorOccured()
{
}

} // namespace razero::model::params::satellites
