/*
 * Groups four independent command lists under one object, so that a single update signal reaches
 * them all. The lists are members, and the getters return their addresses.
 */
#pragma once

#include "settings/model/terminal/recent/Commands.h"
#include "settings/terminal/IRecent.h"

#include <QObject>

namespace settings::model::terminal {

// The recent command lists, one per device family.
class Recent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(settings::model::terminal::recent::Commands* razero READ razero CONSTANT)
    Q_PROPERTY(settings::model::terminal::recent::Commands* razeroModem READ razeroModem CONSTANT)
    Q_PROPERTY(settings::model::terminal::recent::Commands* jevano READ jevano CONSTANT)
    Q_PROPERTY(settings::model::terminal::recent::Commands* zavo READ zavo CONSTANT)

public:
    explicit Recent(settings::terminal::IRecent& settings);

    // The pointer stays owned by this object and is valid only as long as it lives; callers must
    // not delete it.
    recent::Commands* razero();
    recent::Commands* razeroModem();
    recent::Commands* jevano();
    recent::Commands* zavo();

signals:
    void update();

private:
    recent::Commands razero_;
    recent::Commands razeroModem_;
    recent::Commands jevano_;
    recent::Commands zavo_;
};

} // namespace settings::model::terminal
