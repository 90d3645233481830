#pragma once

#include "settings/connection/IReceiverProtocol.h"
#include "utils/model/control/List.h"

#include <QString>

namespace settings::model::about {

// The device protocols of this program (roles "name" and "selected") and
// whether each is searched on a new connection.
class Protocols : public utils::model::control::List
{
    Q_OBJECT
    Q_PROPERTY(QString selectedItems READ selectedItems NOTIFY selectedItemsChanged)

public:
    explicit Protocols(connection::IReceiverProtocol& settings);

    QVariant data(QModelIndex const& index, int role) const override;

    // The names of the searched protocols in the order they are tried.
    QString selectedItems() const;

    // Searches the row's protocol, or stops searching it; an index outside
    // the list is ignored.
    Q_INVOKABLE void select(int index);

signals:
    void selectedItemsChanged();

private:
    connection::IReceiverProtocol& settings_;
};

} // namespace settings::model::about
