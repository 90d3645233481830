#include "Program.h"

#include "Engine.h"
#include "LanguageSwitch.h"
#include "MainApplication.h"
#include "Model.h"
#include "communication/Model.h"
#include "connection/model/ConnectionSource.h"
#include "model/Style.h"
#include "model/ReceivedText.h"
#include "model/TextInSight.h"
#include "receiver/Signals.h"
#include "receiver/StatusText.h"
#include "settings/Enums.h"
#include "settings/Model.h"

#include <QDebug>
#include <QIcon>
#include <QLocale>
#include <QQuickWindow>
#include <QUrl>

#include <memory>
#include <QtQml>

namespace Program {

int run(int& argc, char** argv, QUrl const& window)
{
    MainApplication app(argc, argv);
    // Before any text is translated: the status line finds the source of a
    // view's text by it.
    receiver::StatusText::noteSources();
    receiver::Signals hub;

    settings::Model settingsModel;
    qmlRegisterSingletonInstance("settings.Model", 1, 0, "SettingsModel", &settingsModel);

    communication::Model communicationModel(hub, settingsModel.collection());
    qmlRegisterSingletonInstance("communication.Model", 1, 0, "CommunicationModel", &communicationModel);
    // In the terminal mode the device is of no family, for every view.
    communication::TerminalSwitch const& terminalSwitch = communicationModel.terminalSwitch();
    QObject::connect(&terminalSwitch, &communication::TerminalSwitch::activeChanged, &settingsModel,
                     [&settingsModel, &terminalSwitch] { settingsModel.setTerminalMode(terminalSwitch.active()); });

    Model mainModel(hub, settingsModel.collection().connection(), communicationModel.terminalSwitch());
    qmlRegisterSingletonInstance("main.Model", 1, 0, "MainModel", &mainModel);

    model::Style style;
    qmlRegisterSingletonInstance("main.Model.Style", 1, 0, "MainStyle", &style);
    model::ReceivedText::registerType();
    model::TextInSight::registerType();

    QString const onlyEnums = QStringLiteral("Error: only enums");
    qmlRegisterUncreatableMetaObject(settings::Enums::staticMetaObject, "Enums", 1, 0, "Enums", onlyEnums);
    qmlRegisterUncreatableMetaObject(connection::model::ConnectionSource::staticMetaObject, "ConnectionSource", 1, 0,
                                     "ConnectionSource", onlyEnums);

    Engine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [](QUrl const& url) {
            qDebug() << url;
            QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    // The views format numbers in the locale of the program's language
    // (Qt.locale(Qt.uiLanguage)), which the language settings make the
    // default.
    engine.setUiLanguage(QLocale().bcp47Name());
    // A switch: the views' texts translated anew, then the models' texts.
    LanguageSwitch languageSwitch(engine);
    QObject::connect(&app, &MainApplication::languageChangeOccured, &languageSwitch, &LanguageSwitch::occurred);
    QObject::connect(&languageSwitch, &LanguageSwitch::switched, &mainModel, &Model::appLanguageChanged);

    engine.load(window);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/logo.png")));
    // The last connection opens once the window has drawn its first frame and
    // the event loop turns: the device search must not count the time the
    // window takes to be built and shown.
    if (auto* const shown = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0))) {
        auto const first = std::make_shared<QMetaObject::Connection>();
        *first = QObject::connect(
            shown, &QQuickWindow::frameSwapped, &mainModel,
            [first, &mainModel] {
                if (!*first)
                    return;
                QObject::disconnect(*first);
                *first = {};
                emit mainModel.openLastPort();
            },
            Qt::QueuedConnection);
    }
    return QApplication::exec();
}

} // namespace Program
