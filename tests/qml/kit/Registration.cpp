/*
 * Makes the test types known to QML, each under a URI, version 1.0 and a name. Models that replace
 * the program's take URIs such as "settings.Model", and the kit's own types go into "Kit".
 * Singletons are registered as factories, so the object is built by the engine that first uses it.
 * Types that QML may name but not build are registered as uncreatable, with the text that QML
 * reports on an attempt.
 */
#include "kit/Registration.h"

#include "kit/ChartProbe.h"
#include "kit/Clipboard.h"
#include "kit/CommunicationModel.h"
#include "kit/ConnectionPeer.h"
#include "kit/ConnectionSource.h"
#include "kit/Enums.h"
#include "kit/GeodSolve.h"
#include "kit/Log.h"
#include "kit/MainModel.h"
#include "kit/ModemPeer.h"
#include "kit/NmeaPeer.h"
#include "kit/NtripCaster.h"
#include "kit/RecordingChoice.h"
#include "kit/RecordingLanguage.h"
#include "kit/RecordingList.h"
#include "kit/RecordingLogging.h"
#include "kit/RecordingPosition.h"
#include "kit/RecordingSection.h"
#include "kit/RecordingSwitch.h"
#include "kit/RecordingText.h"
#include "kit/ScatterPlotFeed.h"
#include "kit/ScriptedCasterPeer.h"
#include "kit/ReceiverPeer.h"
#include "kit/SettingsModel.h"
#include "kit/StandIn.h"
#include "kit/StandIns.h"
#include "kit/StrictIdNode.h"
#include "kit/StrictList.h"
#include "kit/Style.h"
#include "kit/ProgramLanguage.h"
#include "kit/Translations.h"
#include "model/ReconnectWaiter.h"
#include "model/ReceivedText.h"
#include "model/TextInSight.h"

#include <QQmlEngine>
#include <QUrl>

namespace kit {

namespace {

// Registers `T` as version 1.0 of a singleton. The factory ignores both engines, so `T` needs a
// default constructor. The QML engine takes ownership of the returned object, hence the plain
// `new` without a parent; each engine gets its own instance.
template <typename T>
void singleton(char const* uri, char const* name)
{
    qmlRegisterSingletonType<T>(uri, 1, 0, name, [](QQmlEngine*, QJSEngine*) -> QObject* { return new T; });
}

} // namespace

void registerTypes()
{
    singleton<SettingsModel>("settings.Model", "SettingsModel");
    singleton<CommunicationModel>("communication.Model", "CommunicationModel");
    singleton<MainModel>("main.Model", "MainModel");
    singleton<Style>("main.Model.Style", "MainStyle");
    model::ReceivedText::registerType();
    model::TextInSight::registerType();
    QString const onlyEnums = QStringLiteral("Error: only enums");
    // Only the meta-object is registered: QML can read the enum values, while creating an `Enums`
    // fails with this text.
    qmlRegisterUncreatableMetaObject(Enums::staticMetaObject, "Enums", 1, 0, "Enums", onlyEnums);
    qmlRegisterUncreatableMetaObject(ConnectionSource::staticMetaObject, "ConnectionSource", 1, 0,
                                     "ConnectionSource", onlyEnums);

    char const* const kit = "Kit";
    // A QML file rather than a C++ class. The macro must expand to a string literal, as the
    // compiler joins it to "/Harness.qml".
    qmlRegisterType(QUrl::fromLocalFile(QStringLiteral(VIZIZI_QMLKIT_DIR "/Harness.qml")), kit, 1, 0, "Harness");
    // The base can be created as well, for a view that needs only `update` and `idle`.
    qmlRegisterType<RecordingModel>(kit, 1, 0, "RecordingModel");
    qmlRegisterType<RecordingSection>(kit, 1, 0, "RecordingSection");
    qmlRegisterType<RecordingText>(kit, 1, 0, "RecordingText");
    qmlRegisterType<RecordingSwitch>(kit, 1, 0, "RecordingSwitch");
    qmlRegisterType<RecordingChoice>(kit, 1, 0, "RecordingChoice");
    qmlRegisterType<RecordingList>(kit, 1, 0, "RecordingList");
    qmlRegisterType<RecordingLogging>(kit, 1, 0, "RecordingLogging");
    qmlRegisterType<RecordingPosition>(kit, 1, 0, "RecordingPosition");
    qmlRegisterUncreatableType<RecordingLanguage>(kit, 1, 0, "RecordingLanguage", QStringLiteral("part of the settings"));
    qmlRegisterType<ConnectionPeer>(kit, 1, 0, "ConnectionPeer");
    qmlRegisterType<ReceiverPeer>(kit, 1, 0, "ReceiverPeer");
    qmlRegisterType<ModemPeer>(kit, 1, 0, "ModemPeer");
    qmlRegisterType<NmeaPeer>(kit, 1, 0, "NmeaPeer");
    // `RecordingPosition` hands out its `lat` and `lon` as pointers to this type, so QML has to
    // know it, though it never creates one.
    qmlRegisterUncreatableType<RecordingGeo>(kit, 1, 0, "RecordingGeo", QStringLiteral("part of a position"));
    qmlRegisterType<StrictList>(kit, 1, 0, "StrictList");
    qmlRegisterType<StrictIdNode>(kit, 1, 0, "StrictIdNode");
    qmlRegisterUncreatableType<StandIn>(kit, 1, 0, "StandIn", QStringLiteral("built by StandIns"));
    // Not done through `singleton`, which drops the engine: `StandIns` is constructed with the
    // engine that asks for it.
    qmlRegisterSingletonType<StandIns>(kit, 1, 0, "StandIns", [](QQmlEngine* engine, QJSEngine*) -> QObject* {
        return new StandIns(*engine);
    });
    qmlRegisterType<ProgramLanguage>(kit, 1, 0, "ProgramLanguage");
    qmlRegisterType<NtripCaster>(kit, 1, 0, "NtripCaster");
    qmlRegisterType<GeodSolve>(kit, 1, 0, "GeodSolve");
    qmlRegisterType<ScatterPlotFeed>(kit, 1, 0, "ScatterPlotFeed");
    qmlRegisterType<ScriptedCasterPeer>(kit, 1, 0, "ScriptedCasterPeer");
    // The program's own reconnection countdown, for a stand-in main model
    // that counts as the program's does.
    qmlRegisterType<model::ReconnectWaiter>(kit, 1, 0, "ReconnectWaiter");
    singleton<ChartProbe>(kit, "ChartProbe");
    singleton<Log>(kit, "Log");
    singleton<Clipboard>(kit, "Clipboard");
    // Needs its engine as well, so it has a factory of its own.
    qmlRegisterSingletonType<Translations>(kit, 1, 0, "Translations",
                                           [](QQmlEngine* engine, QJSEngine*) -> QObject* {
                                               return new Translations(*engine);
                                           });
}

} // namespace kit
