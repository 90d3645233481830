/*
 * Copies each serial port answer into text lines and serves one per row; update requests an
 * answer, idle stops, and a disconnection empties the list.
 */
#include "razero/model/params/serial_port/Ports.h"

#include <QDebug>

namespace razero::model::params::serial_port {

Ports::Ports(razero::data::params::serial_port::IPorts& data)
    : List({ { 256, "info" } })
    , m_data(data)
{
    m_data.complex().attachObserver(this);
    m_data.attachObserver(this);
    connect(this, &Ports::update, this, [this] { m_data.complex().request(); });
    connect(this, &Ports::idle, this, [this] { m_data.complex().stop(); });
}

QVariant Ports::data(QModelIndex const& index, int role) const
{
    // value gives an empty string for a row outside m_lines, so a read after the clear is still
    // defined.
    if (role == 256)
        return m_lines.value(index.row());
    qDebug() << "unknown role" << role;
    return {};
}

void Ports::dataUpdated()
{
    QStringList lines;
    for (qint64 i = 0; i < m_data.data().count(); ++i)
        lines.append(QString::fromLatin1(m_data.data().info(i)));
    m_lines = lines;
    rebuild(m_lines.size());
}

void Ports::errorOccured()
{
}

void Ports::disconnected()
{
    m_lines.clear();
    rebuild(0);
}

} // namespace razero::model::params::serial_port
