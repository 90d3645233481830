#pragma once

#include <QObject>
#include <QTranslator>

class QQmlEngine;

namespace kit {

// Switches the program's translation the way the language model does:
// load("ru") installs ":/i18n/main_ru.qm", makes "ru" the engine's
// language (Qt.uiLanguage, the locale the views format numbers in) and
// retranslates the engine; unload() goes back to English.
class Translations : public QObject
{
    Q_OBJECT

public:
    explicit Translations(QQmlEngine& engine, QObject* parent = nullptr);
    ~Translations() override;

    Q_INVOKABLE bool load(QString const& language);
    Q_INVOKABLE void unload();

private:
    QQmlEngine& engine_;
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace kit
