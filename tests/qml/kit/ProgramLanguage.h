#pragma once

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTemporaryDir>

#include <memory>

class LanguageSwitch;

namespace settings {
class Collection;
namespace model {
class Language;
}
} // namespace settings

namespace kit {

// The language switched as the program switches it: the language settings'
// own list model (settings::model::Language, `model`) over throw-away
// settings installs the catalogues, and the program's answer to the switch
// (LanguageSwitch) over the test's engine translates the views anew and
// tells `mainModel` (its appLanguageChanged), as the program tells its own.
// The test's application is not the program's: each language change it gets
// goes to the switch as MainApplication's languageChangeOccured takes it
// there.
// `select("ru")` picks the language's row as the menu's list does and waits
// (a few seconds at most) until the switch is answered; `switches` counts
// the answers. English is in use at first and again once it goes, and the
// default locale is as it found it.
class ProgramLanguage : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject* mainModel READ mainModel WRITE setMainModel NOTIFY mainModelChanged)
    Q_PROPERTY(QObject* model READ model CONSTANT)
    Q_PROPERTY(int switches READ switches NOTIFY switchesChanged)

public:
    explicit ProgramLanguage(QObject* parent = nullptr);
    ~ProgramLanguage() override;

    QObject* mainModel() const { return mainModel_; }
    void setMainModel(QObject* model);
    QObject* model() const;
    int switches() const { return switches_; }

    // "en" or "ru": true once the switch to it is answered.
    Q_INVOKABLE bool select(QString const& code);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void mainModelChanged();
    void switchesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLocale const locale_;
    QTemporaryDir dir_;
    std::unique_ptr<settings::Collection> settings_;
    std::unique_ptr<settings::model::Language> language_;
    std::unique_ptr<LanguageSwitch> switch_;
    QPointer<QObject> mainModel_;
    int switches_ = 0;
};

} // namespace kit
