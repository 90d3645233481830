#pragma once

#include <QObject>

class QQmlEngine;

// What the program does once its language is switched. The language
// settings (settings::model::Language) install the catalogues of the new
// language, and the application gets a language change for each catalogue
// removed or installed; once they are all in place, the views' own texts are
// translated anew (the engine's language, Qt.uiLanguage, from the default
// locale, then its translations) and then `switched()` tells the texts the
// models build (the main model's appLanguageChanged). A switch is answered
// once, in the next turn of the event loop, whatever number of changes it
// took; a change while it is answered is answered again. The program and
// the tests that switch as the program does make one over their engine.
class LanguageSwitch : public QObject
{
    Q_OBJECT

public:
    explicit LanguageSwitch(QQmlEngine& engine, QObject* parent = nullptr);

signals:
    void switched();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer();

    QQmlEngine& m_engine;
    bool m_pending = false;
};
