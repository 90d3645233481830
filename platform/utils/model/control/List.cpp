#include "utils/model/control/List.h"

#include "utils/Language.h"

#include <limits>
#include <utility>

namespace utils::model::control {

List::List(QHash<int, QByteArray> roles)
    : m_roles(std::move(roles))
{
    // The rows' texts (units, states, titles) are read again in the new
    // language.
    connect(&Language::instance(), &Language::changed, this, [this] {
        if (m_count > 0)
            emit dataChanged(index(0), index(m_count - 1));
    });
}

int List::rowCount(const QModelIndex&) const
{
    return m_count;
}

QHash<int, QByteArray> List::roleNames() const
{
    return m_roles;
}

void List::rebuild(long long n)
{
    const int count = n < 0 ? 0 : static_cast<int>(qMin<long long>(n, std::numeric_limits<int>::max()));
    beginResetModel();
    const bool changed = count != m_count;
    m_count = count;
    endResetModel();
    if (changed)
        emit countChanged();
}

} // namespace utils::model::control
