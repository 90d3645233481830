/*
 * Builds the four command lists from their own parts of the settings, hands out pointers to them,
 * and passes its update signal on to each list.
 */
#include "settings/model/terminal/Recent.h"

namespace settings::model::terminal {

Recent::Recent(settings::terminal::IRecent& settings)
    : razero_(settings.razero())
    , razeroModem_(settings.razeroModem())
    , jevano_(settings.jevano())
    , zavo_(settings.zavo())
{
    connect(this, &Recent::update, this, [this] {
        emit razero_.update();
        emit razeroModem_.update();
        emit jevano_.update();
        emit zavo_.update();
    });
}

recent::Commands* Recent::razero()
{
    return &razero_;
}

recent::Commands* Recent::razeroModem()
{
    return &razeroModem_;
}

recent::Commands* Recent::jevano()
{
    return &jevano_;
}

recent::Commands* Recent::zavo()
{
    return &zavo_;
}

} // namespace settings::model::terminal
