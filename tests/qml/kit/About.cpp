/*
 * Gives the views fixed program facts to show. The constructor names the list's roles before
 * restore() fills in rows that use them, and restore() later brings back the same state.
 */
#include "kit/About.h"

#include <QVariantMap>

namespace kit {

About::About(QObject* parent)
    : QObject(parent)
{
    protocols_.setRoles({QStringLiteral("name"), QStringLiteral("selected")});
    restore();
}

void About::restore()
{
    version = QStringLiteral("4.1");
    date = QStringLiteral("12.12.2026");
    emit versionChanged();
    emit dateChanged();
    terminalMode = false;
    emit terminalModeChanged();
    protocols_.setRows({QVariantMap {{QStringLiteral("name"), QStringLiteral("Razero")},
                                     {QStringLiteral("selected"), false}},
                        QVariantMap {{QStringLiteral("name"), QStringLiteral("Razero Modem")},
                                     {QStringLiteral("selected"), false}}});
    // Cleared last, so the list's call record is empty after a restore.
    protocols_.clearCalls();
}

} // namespace kit
