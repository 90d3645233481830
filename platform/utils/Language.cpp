#include "utils/Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace utils {

Language& Language::instance()
{
    // A test may build several application objects one after another: a
    // watcher belongs to the application that was running when it was made.
    static QPointer<Language> watcher;
    if (!watcher)
        watcher = new Language(QCoreApplication::instance());
    return *watcher;
}

Language::Language(QObject* application)
    : QObject(application)
{
    if (application)
        application->installEventFilter(this);
}

bool Language::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        emit changed();
    return QObject::eventFilter(watched, event);
}

} // namespace utils
