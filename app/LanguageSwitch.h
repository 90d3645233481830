#pragma once

#include <QObject>

class QQmlEngine;

// What the program does once its language is switched. The language
// settings (settings::model::Language) install the catalogues of the new
// language, and the application says a language change occurred for each
// catalogue removed or installed (MainApplication::languageChangeOccured,
// which the program connects to `occurred()`); once they are all in place,
// the views' own texts are translated anew (the engine's language,
// Qt.uiLanguage, from the default locale, then its translations) and then
// `switched()` tells the texts the models build (the main model's
// appLanguageChanged). A switch is answered once, in the next turn of the
// event loop, whatever number of changes it took; a change while it is
// answered is answered again. The program and the tests that switch as the
// program does make one over their engine.
class LanguageSwitch : public QObject
{
    Q_OBJECT

public:
    explicit LanguageSwitch(QQmlEngine& engine, QObject* parent = nullptr);

    // A language change reached the application.
    void occurred();

signals:
    void switched();

private:
    void answer();

    QQmlEngine& m_engine;
    bool m_pending = false;
};
