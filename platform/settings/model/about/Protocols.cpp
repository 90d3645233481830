/*
 * Shows the known protocols as rows that can be switched on and off. The rows are fixed, while the
 * stored list holds just the selected protocols in their own order; data() looks a row up in that
 * list and select() edits it and notifies both the row and the summary text.
 */
#include "settings/model/about/Protocols.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>

#include <array>

namespace settings::model::about {

namespace {

using Protocol = connection::IReceiverProtocol;

constexpr int nameRole = Qt::UserRole;
constexpr int selectedRole = Qt::UserRole + 1;

// Maps a row to its protocol. The order here is that of display, not of the search.
constexpr std::array<Protocol::enum_t, 2> rows {Protocol::Razero, Protocol::RazeroModem};

QString protocolName(Protocol::enum_t protocol)
{
    switch (protocol) {
    case Protocol::Razero:
        // A free function has no tr() of the class, so the context is spelled out and must match
        // the one in the catalogues.
        return QCoreApplication::translate("settings::model::about::Protocols", "Razero receiver");
    case Protocol::RazeroModem:
        return QCoreApplication::translate("settings::model::about::Protocols", "Razero modem");
    default:
        return {};
    }
}

bool inside(int index)
{
    return index >= 0 && index < static_cast<int>(rows.size());
}

} // namespace

Protocols::Protocols(connection::IReceiverProtocol& settings)
    : List({{nameRole, QByteArrayLiteral("name")}, {selectedRole, QByteArrayLiteral("selected")}})
    , settings_(settings)
{
    rebuild(static_cast<long long>(rows.size()));
}

QVariant Protocols::data(QModelIndex const& index, int role) const
{
    if (!index.isValid() || !inside(index.row()))
        return {};
    Protocol::enum_t const protocol = rows[static_cast<std::size_t>(index.row())];
    if (role == nameRole)
        return protocolName(protocol);
    if (role == selectedRole)
        return settings_.protocols().value().contains(protocol);
    return {};
}

QString Protocols::selectedItems() const
{
    QStringList names;
    for (Protocol::enum_t const protocol : settings_.protocols().value()) {
        QString const name = protocolName(protocol);
        // Stored protocols without a name here are left out, and a repeated one is listed once.
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names.join(QStringLiteral(", "));
}

void Protocols::select(int index)
{
    if (!inside(index)) {
        qDebug() << "protocol index out of range:" << index;
        return;
    }
    Protocol::enum_t const protocol = rows[static_cast<std::size_t>(index)];
    // A copy is edited and then stored whole.
    QList<Protocol::enum_t> protocols = settings_.protocols().value();
    // A protocol switched on goes to the end. Starting from row 0, row 1, calling select(0) twice
    // gives first row 1 alone, then row 1, row 0. Switching off the last one leaves an empty list.
    if (protocols.contains(protocol))
        protocols.removeAll(protocol);
    else
        protocols.append(protocol);
    settings_.protocols().setValue(protocols);
    QModelIndex const changed = this->index(index);
    // Only the selection of this one row has changed; its name has not.
    emit dataChanged(changed, changed, {selectedRole});
    emit selectedItemsChanged();
}

} // namespace settings::model::about
