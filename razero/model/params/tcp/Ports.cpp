/*
 * Turns each answer about the TCP ports into rows of an active flag and a text, kept as a copy so
 * that reads do not depend on the data object.
 */
#include "razero/model/params/tcp/Ports.h"

#include <QDebug>

namespace razero::model::params::tcp {

Ports::Ports(razero::data::params::tcp::IPorts& data)
    : List({ { 256, "active" }, { 257, "unparsed" } })
    , m_data(data)
{
    m_data.complex().attachObserver(this);
    connect(this, &Ports::update, this, [this] { m_data.complex().request(); });
    connect(this, &Ports::idle, this, [this] { m_data.complex().idle(); });
}

QVariant Ports::data(QModelIndex const& index, int role) const
{
    switch (role) {
    case 256:
        // A row outside m_ports yields a default Port, so active reads false and unparsed is
        // empty.
        return m_ports.value(index.row()).active;
    case 257:
        return m_ports.value(index.row()).unparsed;
    default:
        qDebug() << "unknown role" << role;
        return {};
    }
}

void Ports::dataUpdated()
{
    QList<Port> ports;
    for (qint64 i = 0; i < m_data.data().count(); ++i)
        ports.append({ m_data.data().active(i), QString::fromLatin1(m_data.data().unparsed(i)) });
    m_ports = ports;
    rebuild(m_ports.size());
}

void Ports::errorOccured()
{
}

} // namespace razero::model::params::tcp
