#include "LanguageSwitch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QQmlEngine>

LanguageSwitch::LanguageSwitch(QQmlEngine& engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
{
    if (QCoreApplication* const app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool LanguageSwitch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance() && !m_pending) {
        m_pending = true;
        QMetaObject::invokeMethod(this, &LanguageSwitch::answer, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void LanguageSwitch::answer()
{
    m_pending = false;
    // The views' own texts first, then the texts the models build.
    m_engine.setUiLanguage(QLocale().bcp47Name());
    m_engine.retranslate();
    emit switched();
}
