#pragma once

#include "kit/About.h"
#include "kit/AppWnd.h"
#include "kit/MainToolbar.h"
#include "kit/Pages.h"
#include "kit/RecordingLanguage.h"
#include "kit/RecordingModel.h"

#include <QVariant>

namespace kit {

// Stand-in for `SettingsModel`: the main tool bar, the terminal settings (a
// paging model), the portrait pages, the window geometry, the languages,
// the About texts and the device family queries, which answer from
// `family` ("razero", "razeroModem", "jevano", "zavo" or ""). The signals
// `connected()` and `disconnected()` are recorded.
class SettingsModel : public RecordingModel
{
    Q_OBJECT
    Q_PROPERTY(kit::MainToolbar* mainToolbar READ mainToolbar CONSTANT)
    Q_PROPERTY(kit::RecordingModel* terminal READ terminal CONSTANT)
    Q_PROPERTY(kit::Pages* pages READ pages CONSTANT)
    Q_PROPERTY(kit::AppWnd* appWnd READ appWnd CONSTANT)
    Q_PROPERTY(kit::RecordingLanguage* language READ language CONSTANT)
    Q_PROPERTY(kit::About* about READ about CONSTANT)
    Q_PROPERTY(QString family MEMBER family_ NOTIFY familyChanged)
    // The satellite-system list: empty until a test sets one.
    Q_PROPERTY(QVariant satSystems MEMBER satSystems_ NOTIFY satSystemsChanged)

public:
    explicit SettingsModel(QObject* parent = nullptr);

    MainToolbar* mainToolbar();
    RecordingModel* terminal();
    Pages* pages();
    AppWnd* appWnd() { return &appWnd_; }
    RecordingLanguage* language() { return &language_; }
    About* about() { return &about_; }

    Q_INVOKABLE bool isRazero() const;
    Q_INVOKABLE bool isRazeroModem() const;
    Q_INVOKABLE bool isJevano() const;
    Q_INVOKABLE bool isZavo() const;

    // Connect page, no family, every record cleared.
    Q_INVOKABLE void reset();

signals:
    void familyChanged();
    void satSystemsChanged();
    void connected();
    void disconnected();

private:
    MainToolbar mainToolbar_;
    RecordingModel terminal_;
    Pages pages_;
    AppWnd appWnd_;
    RecordingLanguage language_;
    About about_;
    QString family_;
    QVariant satSystems_;
};

} // namespace kit
