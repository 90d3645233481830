/*
 * Only picks the folder and file suffix; the behaviour comes from the receiver's Scripts base.
 */
#include "razeroModem/data/Scripts.h"

namespace razero_modem::data {

Scripts::Scripts(receiver::Signals& hub)
    : receiver::data::Scripts(hub, u"razeroModem", QStringLiteral("olms"))
{
}

} // namespace razero_modem::data
