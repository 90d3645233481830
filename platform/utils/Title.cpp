/*
 * Supplies unit signs and a translated title, whose placeholder receives the degree sign after the
 * translation is looked up.
 */
#include "utils/Title.h"

#include <QCoreApplication>

namespace utils {

QString Title::degree()
{
    return QStringLiteral("\u00B0");
}

QString Title::micro()
{
    return QStringLiteral("\u00B5");
}

QString Title::elMask()
{
    return QCoreApplication::translate("utils::Title", "Elevation Mask, %1").arg(degree());
}

} // namespace utils
