/*
 * Serves a list of byte-array lines to a view, one row per line.
 */
#include "receiver/model/scripts/Commands.h"

namespace receiver::model::scripts {

Commands::Commands()
    : List({ { 256, QByteArrayLiteral("name") } })
{
}

QVariant Commands::data(QModelIndex const& index, int role) const
{
    if (role != 256 || index.row() < 0 || index.row() >= m_lines.size())
        return {};
    return QVariant(m_lines.at(index.row()));
}

void Commands::setLines(QList<QByteArray>&& lines)
{
    // Replaced before rebuild() gets the new count, so that data() already answers for the new
    // rows.
    m_lines = std::move(lines);
    rebuild(m_lines.size());
}

} // namespace receiver::model::scripts
