#pragma once

#include "settings/ISatellites.h"
#include "settings/model/satellites/Helper.h"
#include "utils/model/control/List.h"

namespace settings::model::satellites {

// The satellite systems the user can show or hide, one row each (roles
// "name", "colorSystem", "visibleSystem") in the order of the satellite
// table.
class Systems : public utils::model::control::List
{
    Q_OBJECT

public:
    explicit Systems(ISatellites& settings);

    QVariant data(QModelIndex const& index, int role) const override;

    // Shows the row's system if hidden, hides it if shown.
    Q_INVOKABLE void setVisible(int index);
    // Shows the row's system and hides every other one.
    Q_INVOKABLE void setOneVisible(int index);

private:
    bool inside(int index) const;

    Helper helper_;
};

} // namespace settings::model::satellites
