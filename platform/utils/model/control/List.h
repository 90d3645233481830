#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace utils::model::control {

// Base of the list models: a fixed role table and a row count; the derived
// model gives data(). rebuild() replaces the whole content; refresh() brings
// the rows to a new content row by row, so that views keep their delegates,
// their selection and their scroll position.
class List : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit List(QHash<int, QByteArray> roles);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return m_count; }

    // Resets the model to n rows (none for a negative n).
    void rebuild(long long n);
    // The derived model's data now holds one row per key, in this order.
    // Rows whose key stays are updated in place (dataChanged for the rows
    // whose values differ from the last refresh), rows of keys gone are
    // removed and rows of new keys inserted. The model is reset only when the
    // shape changes: the kept keys come in another order, a key repeats, or
    // the rows were not brought here by refresh() before.
    void refresh(QStringList const& keys);

protected:
    // The keys of the rows as the last refresh() left them; none after a
    // rebuild().
    QStringList const& refreshedKeys() const { return m_keys; }

signals:
    void update();
    void idle();
    void countChanged();
    // A refresh() has brought the rows up to date (whether any changed).
    void refreshed();

private:
    using Row = QList<QVariant>;

    // Every role's value of the first n rows, as data() gives them now.
    QList<Row> values(int n) const;
    void reset(int n);

    QHash<int, QByteArray> const m_roles;
    // The roles in a fixed order, for the row values.
    QList<int> const m_roleOrder;
    int m_count = 0;
    // What the last refresh() left: the keys and values of the rows, or
    // nothing after a rebuild().
    QStringList m_keys;
    QList<Row> m_values;
    bool m_refreshed = false;
};

} // namespace utils::model::control
