#include "razero/model/Ports.h"

#include <QDebug>
#include <QStringList>

namespace razero::model {

Ports::Ports(data::IPorts& data)
    : List({{Port, "port"}, {Message, "message"}, {Period, "period"}, {Switched, "switched"}})
    , m_data(data)
{
    m_timer.setInterval(period);
    m_timer.setSingleShot(true);
    m_data.complex().attachObserver(this);
    m_data.attachObserver(this);
    connect(&m_timer, &QTimer::timeout, this, &Ports::request);
    connect(this, &Ports::update, this, [this] {
        m_shown = true;
        request();
    });
    connect(this, &Ports::idle, this, [this] {
        m_shown = false;
        m_timer.stop();
        m_data.complex().stop();
    });
    connect(this, &Ports::turnOffMsg, this, &Ports::turnOff);
    connect(this, &Ports::turnOffPort, this, [this](QByteArray const& port) { m_data.turnOffPort(port); });
}

QVariant Ports::data(QModelIndex const& index, int role) const
{
    if (role < Port || role > Switched) {
        qDebug() << "unexpected role" << role;
        return {};
    }
    int const row = index.row();
    if (!index.isValid() || row >= rowCount() || row >= m_rows.size())
        return {};
    Row const& shown = m_rows[row];
    switch (role) {
    case Port: return shown.port;
    case Message: return shown.message;
    case Period: return shown.period;
    default: return shown.switched;
    }
}

bool Ports::switched(QByteArray const& port) const
{
    return port != "WEB";
}

void Ports::dataUpdated()
{
    // The next read goes a period after the receiver's word ended.
    if (m_shown)
        m_timer.start();
    // A table read before the user turned an output off would show it on
    // again; the next read shows what the receiver made of it.
    if (m_data.older())
        return;
    // A row is a message on a port.
    auto const& table = m_data.data();
    qint64 const count = table.count();
    QStringList keys;
    keys.reserve(count);
    m_rows.clear();
    m_rows.reserve(count);
    for (qint64 row = 0; row < count; ++row) {
        m_rows.append({QString::fromLatin1(table.port(row)), QString::fromLatin1(table.message(row)),
                       QString::fromLatin1(table.period(row)), table.switched(row)});
        keys.append(m_rows.back().port + ',' + m_rows.back().message);
    }
    refresh(keys);
}

void Ports::errorOccured()
{
    if (m_shown)
        m_timer.start();
}

void Ports::disconnected()
{
    m_shown = false;
    m_timer.stop();
    // No table to bring the rows up to: the next receiver's rows are new.
    m_rows.clear();
    rebuild(0);
}

void Ports::request()
{
    m_data.complex().request();
}

void Ports::turnOff(qsizetype index)
{
    if (index < 0 || index >= m_rows.size()) {
        qDebug() << "no output row" << index << "of" << m_rows.size();
        return;
    }
    // The names came as Latin-1 bytes and go back as the same bytes.
    Row const& row = m_rows[index];
    m_data.turnOffMsg(row.port.toLatin1(), row.message.toLatin1());
}

} // namespace razero::model
