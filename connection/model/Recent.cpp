/*
 * Presents the stored recent connections as list rows. Only the number of rows is kept here;
 * titles and texts are read from the settings at each call, and saveOccured brings the row count
 * up to date.
 */
#include "connection/model/Recent.h"

#include "settings/connection/port/IRecent.h"

#include <QDebug>

namespace connection::model {

Recent::Recent(settings::connection::port::IRecent& recent)
    : List({{Title, QByteArrayLiteral("title")}, {Info, QByteArrayLiteral("info")}})
    , m_recent(recent)
{
    m_recent.setObserver(this);
    rebuild(m_recent.count());
    connect(this, &Recent::remove, this, [this](qsizetype index) {
        if (contains(index))
            m_recent.remove(index);
    });
    connect(this, &List::update, this, [this] {
        // An empty list has no last row to name; with three entries, rows 0 to 2 are announced.
        if (count() > 0)
            emit dataChanged(List::index(0), List::index(count() - 1));
    });
}

// Without this the settings would keep a pointer to a destroyed observer.
Recent::~Recent()
{
    m_recent.setObserver(nullptr);
}

QVariant Recent::data(QModelIndex const& index, int role) const
{
    switch (role) {
    case Title:
        return m_recent.title(index.row());
    case Info:
        return m_recent.info(index.row());
    default:
        qDebug() << "unknown role" << role;
        return {};
    }
}

QString Recent::info(qsizetype index) const
{
    return contains(index) ? m_recent.info(index) : QString();
}

void Recent::saveOccured()
{
    rebuild(m_recent.count());
}

} // namespace connection::model
