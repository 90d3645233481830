#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>

namespace utils::model::control {

// Base of the list models: a fixed role table and a row count; the derived
// model gives data(). rebuild() replaces the whole content.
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

signals:
    void update();
    void idle();
    void countChanged();

private:
    QHash<int, QByteArray> const m_roles;
    int m_count = 0;
};

} // namespace utils::model::control
