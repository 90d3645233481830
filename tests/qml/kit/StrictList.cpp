/*
 * Keeps the rows as maps from role name to value and serves them by role number. The roles have to
 * be set first, since both ways of changing rows check their keys against them, and do so before
 * touching anything: a refused call leaves the list as it was.
 */
#include "kit/StrictList.h"

namespace kit {

void StrictList::setRoles(QStringList const& roles)
{
    // Views read the role names anew after a reset, and rows stored under the old roles are
    // dropped with them.
    beginResetModel();
    roles_ = roles;
    rows_.clear();
    endResetModel();
}

bool StrictList::setRows(QVariantList const& rows, QString* refused)
{
    QList<QVariantMap> next;
    for (QVariant const& row : rows) {
        QVariantMap const map = row.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (!roles_.contains(it.key())) {
                *refused = it.key();
                return false;
            }
        }
        next.append(map);
    }
    int const before = count();
    beginResetModel();
    rows_ = next;
    endResetModel();
    // Replacing rows by equally many resets the model but leaves `count` unchanged, so no signal
    // is due.
    if (count() != before)
        emit countChanged();
    return true;
}

bool StrictList::changeRow(int row, QVariantMap const& values, QString* refused)
{
    // `refused` stays untouched here, which lets the caller tell a bad row from a bad key.
    if (row < 0 || row >= count())
        return false;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!roles_.contains(it.key())) {
            *refused = it.key();
            return false;
        }
    }
    for (auto it = values.begin(); it != values.end(); ++it)
        rows_[row].insert(it.key(), it.value());
    emit dataChanged(index(row), index(row));
    return true;
}

int StrictList::count() const
{
    return static_cast<int>(rows_.size());
}

int StrictList::rowCount(QModelIndex const& parent) const
{
    return parent.isValid() ? 0 : count();
}

// Role numbers are positions in `roles_` counted from Qt::UserRole: with two roles, UserRole + 1
// is the second and UserRole + 2 gives an invalid value, as does a role the row's map lacks.
QVariant StrictList::data(QModelIndex const& index, int role) const
{
    int const column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || column < 0 || column >= roles_.size())
        return {};
    return rows_.at(index.row()).value(roles_.at(column));
}

QHash<int, QByteArray> StrictList::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles_.size(); ++i)
        names.insert(Qt::UserRole + i, roles_.at(i).toUtf8());
    return names;
}

} // namespace kit
