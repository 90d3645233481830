/*
 * Lists the networks found, reading name and signal strength straight from the data object instead
 * of a copy. Each request raises waitData and the answer lowers it. Stopping raises it again and
 * empties the rows.
 */
#include "razero/model/params/wifi/Networks.h"

#include <QDebug>

namespace razero::model::params::wifi {

Networks::Networks(razero::data::params::wifi::INetworks& data)
    : List({ { 256, "name" }, { 257, "rssi" } })
    , m_data(data)
{
    m_data.attachObserver(this);
    connect(this, &Networks::request, this, [this] {
        // Raised before the request, so an answer arriving within the call can still lower it.
        setWaitData(true);
        m_data.request();
    });
    connect(this, &Networks::stop, this, [this] {
        setWaitData(true);
        m_data.stop();
        rebuild(0);
    });
}

QVariant Networks::data(QModelIndex const& index, int role) const
{
    switch (role) {
    case 256:
        return m_data.name(index.row());
    case 257:
        return qsizetype(m_data.rssi(index.row()));
    default:
        qDebug() << "unknown role" << role;
        return {};
    }
}

void Networks::dataUpdated()
{
    setWaitData(false);
    rebuild(m_data.count());
}

void Networks::errorOccured()
{
    emit error();
}

void Networks::timeoutOccured()
{
    emit timeout();
}

void Networks::setWaitData(bool value)
{
    m_waitData = value;
    emit waitDataChanged();
}

} // namespace razero::model::params::wifi
