/*
 * Requests the Bluetooth state on update, ends that on idle, and copies each answer into a member
 * to compare it with the next.
 */
#include "razero/model/params/bluetooth/Status.h"

#include <QDebug>

namespace razero::model::params::bluetooth {

Status::Status(razero::data::params::bluetooth::IStatus& data)
    : m_data(data)
{
    m_data.complex().attachObserver(this);
    connect(this, &Status::update, this, [this] { m_data.complex().request(); });
    connect(this, &Status::idle, this, [this] { m_data.complex().idle(); });
}

void Status::dataUpdated()
{
    QString const state = m_data.state();
    // Repeated answers with the same state cause no signal.
    if (state != m_state) {
        m_state = state;
        emit stateChanged();
    }
}

void Status::errorOccured()
{
    qDebug() << "errorOccured";
}

} // namespace razero::model::params::bluetooth
