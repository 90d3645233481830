#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/model/control/List.h"

#include <QByteArrayList>
#include <QString>

namespace settings {
class ISorting;
}
namespace razero::data::files {
class IList;
}

namespace razero::model::files::list {

// The files stored in the receiver, sortable by name (0), size (1) or date
// (2), with one selected file. The sort column and direction are kept in the
// settings.
class Files : public utils::model::control::List, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(qsizetype sortedColumn READ sortedColumn NOTIFY sortedColumnChanged)
    Q_PROPERTY(QString selectedName READ selectedName WRITE setSelectedName NOTIFY selectedNameChanged)
    Q_PROPERTY(qsizetype total READ total NOTIFY totalChanged)

public:
    enum Role { Name = Qt::UserRole, Size, Date };

    Files(settings::ISorting& sorting, data::files::IList& data);

    QVariant data(QModelIndex const& index, int role) const override;

    qsizetype sortedColumn() const;
    QString selectedName() const { return m_selectedName; }
    void setSelectedName(QString const& name);
    // The files the receiver reported, also those it did not list.
    qsizetype total() const;

    Q_INVOKABLE bool ascending() const;
    // Bytes of the selected file; -1 when it is not in the list.
    Q_INVOKABLE qlonglong selectedItemSize() const;
    // Every listed name as the receiver spells it.
    Q_INVOKABLE QByteArrayList names() const;

    void dataUpdated() override;
    void errorOccured() override;

signals:
    // -1 returns to the receiver's order.
    void sortColumn(int column);
    void selectedNameChanged();
    void sortedColumnChanged();
    void totalChanged();

private slots:
    void onSortColumn(int sorted);

private:
    void refresh();
    void initSelectedName();

    settings::ISorting& m_sorting;
    data::files::IList& m_data;
    QString m_selectedName;
};

} // namespace razero::model::files::list
