#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QVariantList>

namespace kit {

// The item model under a strict stand-in's list member: exactly the roles
// its contract lists, `count`, and rows the test fills (StandIn.rows).
class StrictList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    void setRoles(QStringList const& roles);
    // Replaces every row; a key that is no listed role is refused (false).
    bool setRows(QVariantList const& rows, QString* refused);
    // Changes the listed roles of one row in place (dataChanged, no reset);
    // false for a row outside the list or a key that is no listed role.
    bool changeRow(int row, QVariantMap const& values, QString* refused);

    int count() const;
    int rowCount(QModelIndex const& parent = {}) const override;
    QVariant data(QModelIndex const& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QStringList roles_;
    QList<QVariantMap> rows_;
};

} // namespace kit
