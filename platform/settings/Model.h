#pragma once

#include "settings/ICollection.h"
#include "settings/model/About.h"
#include "settings/model/AppWnd.h"
#include "settings/model/Language.h"
#include "settings/model/MainToolbar.h"
#include "settings/model/Pages.h"
#include "settings/model/Terminal.h"
#include "settings/model/satellites/Systems.h"

#include <QObject>
#include <QString>

#include <memory>

namespace settings {

// The persistent settings of the program and the models the views read
// them through.
class Model : public QObject
{
    Q_OBJECT
    Q_PROPERTY(settings::model::Language* language READ language CONSTANT)
    Q_PROPERTY(settings::model::MainToolbar* mainToolbar READ mainToolbar CONSTANT)
    Q_PROPERTY(settings::model::Terminal* terminal READ terminal CONSTANT)
    Q_PROPERTY(settings::model::About* about READ about CONSTANT)
    Q_PROPERTY(settings::model::Pages* pages READ pages CONSTANT)
    Q_PROPERTY(settings::model::AppWnd* appWnd READ appWnd CONSTANT)
    Q_PROPERTY(settings::model::satellites::Systems* satSystems READ satSystems CONSTANT)

public:
    // Opens the per-user settings file.
    Model();
    // Opens the settings file at filePath (tests keep theirs apart).
    explicit Model(QString const& filePath);
    ~Model() override;

    // Every setting, for the models of the devices and connections.
    ICollection& collection();

    model::Language* language();
    model::MainToolbar* mainToolbar();
    model::Terminal* terminal();
    model::About* about();
    model::Pages* pages();
    model::AppWnd* appWnd();
    model::satellites::Systems* satSystems();

    // The family of the device confirmed last; this program knows Razero
    // receivers and modems only. While the terminal mode holds the
    // connection no device was recognised: every test answers false, so
    // that each view takes its branch for no family.
    Q_INVOKABLE bool isRazero() const;
    Q_INVOKABLE bool isRazeroModem() const;
    Q_INVOKABLE bool isJevano() const;
    Q_INVOKABLE bool isZavo() const;

    // Whether the terminal mode holds the open connection; set by the
    // program when the mode comes into force and when it ends.
    void setTerminalMode(bool inForce);

signals:
    // The window reports a confirmed device and a closed port.
    void connected();
    void disconnected();

private:
    explicit Model(std::unique_ptr<ICollection> collection);

    std::unique_ptr<ICollection> const collection_;
    model::Language language_;
    model::MainToolbar mainToolbar_;
    model::Terminal terminal_;
    model::About about_;
    model::Pages pages_;
    model::AppWnd appWnd_;
    model::satellites::Systems satSystems_;
    bool terminalMode_ = false;
};

} // namespace settings
