#include "LanguageSwitch.h"

#include <QLocale>
#include <QQmlEngine>

LanguageSwitch::LanguageSwitch(QQmlEngine& engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
{
}

void LanguageSwitch::occurred()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &LanguageSwitch::answer, Qt::QueuedConnection);
}

void LanguageSwitch::answer()
{
    m_pending = false;
    // The views' own texts first, then the texts the models build.
    m_engine.setUiLanguage(QLocale().bcp47Name());
    m_engine.retranslate();
    emit switched();
}
