/*
 * Carries a language change from the list model to the QML engine and counts it. select picks a
 * row, the application receives a LanguageChange event, eventFilter passes it to switch_, and the
 * switched signal informs mainModel_ and raises switches_, which ends the wait in select. The
 * switch exists only after componentComplete, so select needs a component created by QML.
 */
#include "kit/ProgramLanguage.h"

#include "LanguageSwitch.h"
#include "settings/Collection.h"
#include "settings/model/Language.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QQmlEngine>
#include <QTest>

namespace kit {

ProgramLanguage::ProgramLanguage(QObject* parent)
    : QObject(parent)
    , settings_(std::make_unique<settings::Collection>(dir_.filePath(QStringLiteral("settings.ini"))))
{
    // English first, as the tests start.
    settings_->common().language().setValue(QStringLiteral("en"));
    language_ = std::make_unique<settings::model::Language>(settings_->common());
}

ProgramLanguage::~ProgramLanguage()
{
    // The catalogues go, and the views read English again.
    switch_.reset();
    // With switch_ gone, eventFilter ignores any language change that this step causes.
    language_.reset();
    QLocale::setDefault(locale_);
    if (QQmlEngine* const engine = qmlEngine(this)) {
        engine->setUiLanguage(QStringLiteral("en"));
        engine->retranslate();
    }
}

void ProgramLanguage::componentComplete()
{
    QQmlEngine* const engine = qmlEngine(this);
    if (!engine) {
        qWarning() << "ProgramLanguage: no engine";
        return;
    }
    switch_ = std::make_unique<LanguageSwitch>(*engine);
    // A filter on the application also sees events meant for other objects, hence the test of
    // watched in eventFilter.
    if (QCoreApplication* const app = QCoreApplication::instance())
        app->installEventFilter(this);
    connect(switch_.get(), &LanguageSwitch::switched, this, [this] {
        // The model is told before the count rises, so it already knows when select returns.
        if (mainModel_)
            QMetaObject::invokeMethod(mainModel_, "appLanguageChanged");
        ++switches_;
        emit switchesChanged();
    });
}

bool ProgramLanguage::eventFilter(QObject* watched, QEvent* event)
{
    // What the program's application says of each change it gets.
    if (switch_ && watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        switch_->occurred();
    return QObject::eventFilter(watched, event);
}

void ProgramLanguage::setMainModel(QObject* model)
{
    if (mainModel_ == model)
        return;
    mainModel_ = model;
    emit mainModelChanged();
}

QObject* ProgramLanguage::model() const
{
    return language_.get();
}

bool ProgramLanguage::select(QString const& code)
{
    // The rows name each language in its own words.
    QString const wanted = code == QStringLiteral("ru") ? QStringLiteral("Русский") : QStringLiteral("English");
    for (int row = 0; row < language_->rowCount(); ++row) {
        if (language_->data(language_->index(row), Qt::UserRole).toString() != wanted)
            continue;
        // Choosing the current language again counts as done, without waiting for a switch.
        if (language_->languageSelected(row))
            return true;
        // Read before the selection, because the answer may come while selectLanguage still runs:
        // from 2, the wait ends at 3.
        int const before = switches_;
        language_->selectLanguage(row);
        return QTest::qWaitFor([&] { return switches_ > before; }, 3000);
    }
    return false;
}

} // namespace kit
