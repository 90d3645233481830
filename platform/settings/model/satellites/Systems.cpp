/*
 * Presents the known satellite systems as list rows, where the row number is also the System
 * value. data() takes everything it returns from the helper, so no visibility is cached in the
 * model. The two setters write through the same helper and then raise dataChanged, which makes
 * views read the rows again.
 */
#include "settings/model/satellites/Systems.h"

#include <QDebug>

namespace settings::model::satellites {

namespace {

using utils::satellites::System;

constexpr int nameRole = Qt::UserRole;
constexpr int colorRole = Qt::UserRole + 1;
constexpr int visibleRole = Qt::UserRole + 2;

// The known systems; satellites of no known system have no row.
constexpr int rows = static_cast<int>(System::Unknown);

} // namespace

Systems::Systems(ISatellites& settings)
    : List({{nameRole, QByteArrayLiteral("name")},
            {colorRole, QByteArrayLiteral("colorSystem")},
            {visibleRole, QByteArrayLiteral("visibleSystem")}})
    , helper_(settings)
{
    rebuild(rows);
}

QVariant Systems::data(QModelIndex const& index, int role) const
{
    // Rejecting foreign rows first keeps the cast below within the known systems.
    if (!index.isValid() || !inside(index.row()))
        return {};
    auto const system = static_cast<System>(index.row());
    switch (role) {
    case nameRole:
        return helper_.text(system);
    case colorRole:
        return helper_.color(system);
    case visibleRole:
        return helper_.visible(system);
    default:
        return {};
    }
}

void Systems::setVisible(int index)
{
    if (!inside(index)) {
        qDebug() << "satellite system index out of range:" << index;
        return;
    }
    auto const system = static_cast<System>(index);
    helper_.setVisible(system, !helper_.visible(system));
    // Only the visibility role is named, since name and colour do not depend on it.
    emit dataChanged(this->index(index), this->index(index), {visibleRole});
}

void Systems::setOneVisible(int index)
{
    if (!inside(index)) {
        qDebug() << "satellite system index out of range:" << index;
        return;
    }
    // Each row is written, whatever it held before: index 2 sets row 2 to true and the others to
    // false. System::Unknown has no row and keeps its setting.
    for (int row = 0; row < rows; ++row)
        helper_.setVisible(static_cast<System>(row), row == index);
    emit dataChanged(this->index(0), this->index(rows - 1), {visibleRole});
}

bool Systems::inside(int index) const
{
    return index >= 0 && index < rows;
}

} // namespace settings::model::satellites
