#pragma once

#include "settings/ISatellites.h"
#include "utils/satellites/System.h"

#include <QColor>
#include <QString>

namespace settings::model::satellites {

// How a satellite system is shown: its short name, icon, colour, whether the
// user shows it, and the title of its section in the satellite table.
class Helper
{
public:
    explicit Helper(ISatellites& settings);

    // The short name, also the section key of the satellite table.
    QString text(utils::satellites::System system) const;
    // The icon URL.
    QString image(utils::satellites::System system) const;
    QColor color(utils::satellites::System system) const;
    bool visible(utils::satellites::System system) const;
    void setVisible(utils::satellites::System system, bool visible);

    // The system of a short name; Unknown for a text that names none.
    utils::satellites::System system(QString const& text) const;
    // The section title: the short name, the satellites in use and all the
    // satellites of the system.
    QString title(QString const& text, int count, int used) const;

private:
    ISatellites& settings_;
};

} // namespace settings::model::satellites
