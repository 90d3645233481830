#pragma once

#include "kit/CallLog.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QVariantList>

namespace kit {

// A list model whose roles and rows come from arrays:
//   RecordingList { roles: ["name", "selected"]; rows: [{ name: "GGA", selected: false }] }
// Roles are numbered from Qt::UserRole (256) in the order of `roles` (by
// default the keys of the first row). Besides `count` and the paging signals
// it offers what the message-set and sorted-list components call:
// `select(row)` flips the row's "selected" role and rebuilds `selectedItems`
// (the "name" of the selected rows joined by ", "), `unselectAll()`,
// `sortedColumn`, `ascending()`, `sortColumn(column)` (the same column
// reverses the direction, another keeps it, -1 unsorts) and `selectedName`.
// Rows are never reordered. Every operation is recorded in `calls`.
class RecordingList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList roles READ roles WRITE setRoles NOTIFY rolesChanged)
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString selectedItems READ selectedItems NOTIFY selectedItemsChanged)
    Q_PROPERTY(int sortedColumn READ sortedColumn NOTIFY sortedColumnChanged)
    Q_PROPERTY(QString selectedName READ selectedName WRITE setSelectedName NOTIFY selectedNameChanged)
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)

public:
    explicit RecordingList(QObject* parent = nullptr);

    int rowCount(QModelIndex const& parent = QModelIndex()) const override;
    QVariant data(QModelIndex const& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList roles() const;
    void setRoles(QStringList const& roles);
    QVariantList rows() const;
    void setRows(QVariantList const& rows);
    int count() const;
    QString selectedItems() const;
    int sortedColumn() const;
    QString selectedName() const;
    void setSelectedName(QString const& name);
    QStringList calls() const;

    Q_INVOKABLE QVariant get(int row, QString const& role) const;
    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void unselectAll();
    Q_INVOKABLE bool ascending() const;
    Q_INVOKABLE void sortColumn(int column);
    Q_INVOKABLE void appLanguageChanged();
    Q_INVOKABLE int callCount(QString const& name) const;
    Q_INVOKABLE void clearCalls();

signals:
    void update();
    void idle();
    void rolesChanged();
    void rowsChanged();
    void countChanged();
    void selectedItemsChanged();
    void sortedColumnChanged();
    void selectedNameChanged();
    void callsChanged();

protected:
    void record(QString const& call);

private:
    void rebuildSelection();

    QStringList roles_;
    QVariantList rows_;
    QString selectedItems_;
    QString selectedName_;
    int sortedColumn_ = -1;
    bool ascending_ = true;
    CallLog log_;
};

} // namespace kit
