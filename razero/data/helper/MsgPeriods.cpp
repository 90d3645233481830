/*
 * Fills one shared list of period texts, in ascending order from "0.1" to "60".
 */
#include "razero/data/helper/MsgPeriods.h"

namespace razero::data::helper {

MsgPeriods::MsgPeriods()
    : QList<QString>{ QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("0.5"), QStringLiteral("1"),
                      QStringLiteral("2"),   QStringLiteral("3"),   QStringLiteral("5"),   QStringLiteral("7"),
                      QStringLiteral("10"),  QStringLiteral("15"),  QStringLiteral("20"),  QStringLiteral("30"),
                      QStringLiteral("60") }
{
}

MsgPeriods const& MsgPeriods::instance()
{
    // A function-local static is built once, even when several threads make the first call
    // together.
    static MsgPeriods const periods;
    return periods;
}

} // namespace razero::data::helper
