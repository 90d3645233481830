/*
 * Installs one translator at a time for the whole application and keeps the engine's language in
 * step with it.
 */
#include "kit/Translations.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace kit {

Translations::Translations(QQmlEngine& engine, QObject* parent)
    : QObject(parent)
    , engine_(engine)
{
}

Translations::~Translations()
{
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}

bool Translations::load(QString const& language)
{
    // Takes the old translation out before the same translator object is filled again. If the new
    // file cannot be loaded, English stays.
    unload();
    if (!translator_.load(QStringLiteral(":/i18n/main_") + language + QStringLiteral(".qm")))
        return false;
    installed_ = QCoreApplication::installTranslator(&translator_);
    engine_.setUiLanguage(language);
    engine_.retranslate();
    return installed_;
}

void Translations::unload()
{
    if (!installed_)
        return;
    QCoreApplication::removeTranslator(&translator_);
    installed_ = false;
    engine_.setUiLanguage(QStringLiteral("en"));
    // Makes bindings that use translated text evaluate again.
    engine_.retranslate();
}

} // namespace kit
