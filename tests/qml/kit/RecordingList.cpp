/*
 * Serves rows given as maps to views and logs the operations called on it. Role numbers are
 * positions in the role list, which data() and roleNames() must count alike. The selection lives
 * in the rows themselves, under "selected"; after a change to them rebuildSelection() derives the
 * joined names again. Sorting only changes the reported column and direction.
 */
#include "kit/RecordingList.h"

#include <QVariantMap>

namespace kit {

namespace {
QString const selectedRole = QStringLiteral("selected");
QString const nameRole = QStringLiteral("name");
} // namespace

RecordingList::RecordingList(QObject* parent)
    : QAbstractListModel(parent)
{
    // These signals are themselves the requests being watched, so emitting one is what puts it in
    // the log.
    connect(this, &RecordingList::update, this, [this] { record(QStringLiteral("update")); });
    connect(this, &RecordingList::idle, this, [this] { record(QStringLiteral("idle")); });
}

int RecordingList::rowCount(QModelIndex const& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RecordingList::data(QModelIndex const& index, int role) const
{
    // With roles "name" and "selected", role 257 gives column 1, "selected". Roles below
    // Qt::UserRole, such as the display role, come out negative and yield an empty value.
    int const column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= rows_.size() || column < 0 || column >= roles_.size())
        return {};
    return rows_.at(index.row()).toMap().value(roles_.at(column));
}

QHash<int, QByteArray> RecordingList::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles_.size(); ++i)
        names.insert(Qt::UserRole + i, roles_.at(i).toUtf8());
    return names;
}

QStringList RecordingList::roles() const
{
    return roles_;
}

void RecordingList::setRoles(QStringList const& roles)
{
    beginResetModel();
    roles_ = roles;
    endResetModel();
    emit rolesChanged();
}

QVariantList RecordingList::rows() const
{
    return rows_;
}

void RecordingList::setRows(QVariantList const& rows)
{
    beginResetModel();
    rows_ = rows;
    // A QVariantMap sorts its keys, so derived roles are in key order, not in the order they were
    // written. They then stay for later rows, as the list is no longer empty.
    if (roles_.isEmpty() && !rows_.isEmpty())
        roles_ = rows_.first().toMap().keys();
    endResetModel();
    emit rowsChanged();
    emit countChanged();
    rebuildSelection();
}

int RecordingList::count() const
{
    return static_cast<int>(rows_.size());
}

QString RecordingList::selectedItems() const
{
    return selectedItems_;
}

int RecordingList::sortedColumn() const
{
    return sortedColumn_;
}

QString RecordingList::selectedName() const
{
    return selectedName_;
}

void RecordingList::setSelectedName(QString const& name)
{
    if (selectedName_ == name)
        return;
    selectedName_ = name;
    emit selectedNameChanged();
}

QStringList RecordingList::calls() const
{
    return log_.list();
}

// Reads the row's map directly, so it also finds keys that aren't among the roles.
QVariant RecordingList::get(int row, QString const& role) const
{
    if (row < 0 || row >= rows_.size())
        return {};
    return rows_.at(row).toMap().value(role);
}

void RecordingList::select(int row)
{
    record(QStringLiteral("select(%1)").arg(row));
    if (row < 0 || row >= rows_.size())
        return;
    QVariantMap map = rows_.at(row).toMap();
    // A row without the key counts as unselected, so its first select() turns it on. The map is a
    // copy and has to be written back.
    map.insert(selectedRole, !map.value(selectedRole).toBool());
    rows_[row] = map;
    int const role = Qt::UserRole + static_cast<int>(roles_.indexOf(selectedRole));
    emit dataChanged(index(row), index(row), {role});
    rebuildSelection();
}

void RecordingList::unselectAll()
{
    record(QStringLiteral("unselectAll"));
    beginResetModel();
    for (QVariant& row : rows_) {
        QVariantMap map = row.toMap();
        // Rows that never had the key don't gain one.
        if (map.contains(selectedRole))
            map.insert(selectedRole, false);
        row = map;
    }
    endResetModel();
    rebuildSelection();
}

bool RecordingList::ascending() const
{
    return ascending_;
}

// Starting unsorted and ascending: 2 sorts by column 2 ascending, 2 again makes it descending, 0
// moves to column 0 still descending, and -1 unsorts but keeps the direction. A second -1 is
// logged without a signal.
void RecordingList::sortColumn(int column)
{
    record(QStringLiteral("sortColumn(%1)").arg(column));
    if (column < 0) {
        if (sortedColumn_ < 0)
            return;
        sortedColumn_ = -1;
    } else if (column == sortedColumn_) {
        ascending_ = !ascending_;
    } else {
        sortedColumn_ = column;
    }
    // Also sent when only the direction flips, since ascending() has no signal of its own.
    emit sortedColumnChanged();
}

void RecordingList::appLanguageChanged()
{
    record(QStringLiteral("appLanguageChanged"));
}

int RecordingList::callCount(QString const& name) const
{
    return log_.count(name);
}

void RecordingList::clearCalls()
{
    log_.clear();
    emit callsChanged();
}

void RecordingList::record(QString const& call)
{
    log_.add(call);
    emit callsChanged();
}

// Names follow row order, and the signal is sent only if the joined text differs.
void RecordingList::rebuildSelection()
{
    QStringList names;
    for (QVariant const& row : std::as_const(rows_)) {
        QVariantMap const map = row.toMap();
        if (map.value(selectedRole).toBool())
            names.append(map.value(nameRole).toString());
    }
    QString const joined = names.join(QStringLiteral(", "));
    if (joined == selectedItems_)
        return;
    selectedItems_ = joined;
    emit selectedItemsChanged();
}

} // namespace kit
