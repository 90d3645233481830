/*
 * Keeps the row count, the keys and the last seen role values of a list model whose derived class
 * supplies data(). refresh() compares the new keys with the stored ones, then either resets the
 * model or removes, inserts and compares rows, and stores the values for the next comparison.
 * rebuild() drops that memory, so the next refresh() after it resets. The derived data must hold
 * the new content before either call, as views may read it while the signals run.
 */
#include "utils/model/control/List.h"

#include "utils/Language.h"

#include <QSet>

#include <algorithm>
#include <limits>
#include <utility>

namespace utils::model::control {

namespace {

// QHash gives its keys in no set order; sorting fixes which position of a Row belongs to which
// role.
QList<int> sorted(QList<int> roles)
{
    std::sort(roles.begin(), roles.end());
    return roles;
}

} // namespace

// m_roleOrder reads m_roles because the parameter is already moved from, so m_roles must stay
// declared before it.
List::List(QHash<int, QByteArray> roles)
    : m_roles(std::move(roles))
    , m_roleOrder(sorted(m_roles.keys()))
{
    // The rows' texts (units, states, titles) are read again in the new
    // language.
    connect(&Language::instance(), &Language::changed, this, [this] {
        // An empty model has no last row to name: index(-1) would be invalid.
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
    // Limited while still 64 bits wide, so 3000000000 gives 2147483647 rows instead of wrapping in
    // the cast.
    const int count = n < 0 ? 0 : static_cast<int>(qMin<long long>(n, std::numeric_limits<int>::max()));
    m_refreshed = false;
    m_keys.clear();
    m_values.clear();
    reset(count);
}

void List::reset(int count)
{
    beginResetModel();
    const bool changed = count != m_count;
    m_count = count;
    endResetModel();
    if (changed)
        emit countChanged();
}

void List::refresh(QStringList const& keys)
{
    const int n = int(keys.size());
    const QSet<QString> now(keys.cbegin(), keys.cend());
    const QSet<QString> before(m_keys.cbegin(), m_keys.cend());
    QStringList keptBefore;
    for (QString const& key : m_keys) {
        if (now.contains(key))
            keptBefore.append(key);
    }
    QStringList keptNow;
    for (QString const& key : keys) {
        if (before.contains(key))
            keptNow.append(key);
    }
    // A set smaller than its list means a repeated key. A, B, C turning into A, C, B changes the
    // order of kept keys and resets; turning into A, C, D keeps A, C in order and goes row by row.
    const bool sameShape = m_refreshed && m_count == m_keys.size() && now.size() == n
                           && before.size() == m_keys.size() && keptBefore == keptNow;
    if (!sameShape) {
        m_keys = keys;
        m_refreshed = true;
        reset(n);
        // Read only after the reset, because index() is invalid for rows beyond the current count.
        m_values = values(n);
        emit refreshed();
        return;
    }

    const int countBefore = m_count;
    bool moved = false;
    // Rows of keys gone, from the end, a run at a time.
    for (int row = m_count - 1; row >= 0;) {
        if (now.contains(m_keys[row])) {
            --row;
            continue;
        }
        // From A, B, C, D to A, D, E the run is rows 1 to 2: last is 2, row stops at 0 and the
        // count falls from 4 to 2.
        const int last = row;
        while (row >= 0 && !now.contains(m_keys[row]))
            --row;
        beginRemoveRows({}, row + 1, last);
        m_count -= last - row;
        m_keys.remove(row + 1, last - row);
        m_values.remove(row + 1, last - row);
        endRemoveRows();
        moved = true;
    }
    // Rows of new keys, in their final order: every row before an inserted
    // run already stands where it stays.
    for (int row = 0; row < n;) {
        if (before.contains(keys[row])) {
            ++row;
            continue;
        }
        const int first = row;
        while (row < n && !before.contains(keys[row]))
            ++row;
        beginInsertRows({}, first, row - 1);
        m_count += row - first;
        for (int at = first; at < row; ++at) {
            m_keys.insert(at, keys[at]);
            // An empty placeholder keeps m_values in step with m_keys until the fresh values
            // replace the whole list.
            m_values.insert(at, Row());
        }
        endInsertRows();
        moved = true;
    }

    QList<Row> current = values(n);
    if (moved) {
        // A view may have read rows while they stood between two places:
        // every row is read again.
        if (n > 0)
            emit dataChanged(index(0), index(n - 1));
    } else {
        for (int row = 0; row < n; ++row) {
            const Row& old = m_values[row];
            const Row& fresh = current[row];
            QList<int> changed;
            for (int at = 0; at < m_roleOrder.size(); ++at) {
                if (old.value(at) != fresh.value(at))
                    changed.append(m_roleOrder[at]);
            }
            if (!changed.isEmpty())
                emit dataChanged(index(row), index(row), changed);
        }
    }
    m_values = std::move(current);
    if (m_count != countBefore)
        emit countChanged();
    emit refreshed();
}

QList<List::Row> List::values(int n) const
{
    QList<Row> rows;
    rows.reserve(n);
    for (int row = 0; row < n; ++row) {
        const QModelIndex at = index(row);
        Row values;
        values.reserve(m_roleOrder.size());
        for (const int role : m_roleOrder)
            values.append(data(at, role));
        rows.append(values);
    }
    return rows;
}

} // namespace utils::model::control
