#include "settings/About.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace settings {

QString About::version() const
{
    return QCoreApplication::applicationVersion();
}

QString About::date() const
{
    // __DATE__ is "Mmm dd yyyy", with a blank before a one-digit day.
    QString const built = QString::fromLatin1(__DATE__).simplified();
    QDate const day = QLocale::c().toDate(built, QStringLiteral("MMM d yyyy"));
    return day.isValid() ? day.toString(Qt::ISODate) : built;
}

} // namespace settings
