/*
 * Turns each polled answer into rows, replacing just the rows whose text changed while the number
 * of lines stays the same.
 */
#include "razero/data/params/tcp/ports/Response.h"

#include "utils/Items.h"
#include "utils/View.h"

#include <QDebug>

namespace razero::data::params::tcp::ports {

void Response::parse(QByteArray const& body)
{
    QList<QByteArrayView> const lines = utils::View::split(body, utils::View::crlf, Qt::SkipEmptyParts);
    // With 3 rows kept and 4 lines arriving, rows can no longer be matched by position, so the
    // list is emptied and filled anew below. An answer without lines leaves it empty.
    if (!m_ports.isEmpty() && m_ports.size() != lines.size()) {
        qDebug() << "unexpected error";
        m_ports.clear();
    }
    if (m_ports.isEmpty()) {
        for (QByteArrayView const line : lines)
            m_ports.append(info(line));
        return;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The raw text decides: the active flag is derived from it alone, so equal text means an
        // equal row.
        if (m_ports.at(i).unparsed != lines.at(i))
            m_ports[i] = info(lines.at(i));
    }
}

void Response::clear()
{
    m_ports.clear();
}

qint64 Response::count() const
{
    return m_ports.size();
}

bool Response::active(qint64 index) const
{
    return utils::Items::value(index, m_ports, &Info::active);
}

QByteArray Response::unparsed(qint64 index) const
{
    return utils::Items::value(index, m_ports, &Info::unparsed);
}

} // namespace razero::data::params::tcp::ports
