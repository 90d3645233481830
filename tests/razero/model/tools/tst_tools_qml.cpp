/*
 * Runs the tools model through a small QML object in a real engine, so that the names and argument
 * types used from QML are resolved at run time as they are in a view. Each test gets a new model
 * and a new view over settings, data, hub and engine that last for the whole test object. A call
 * enters through a QML function, and its effect is read from the recorded hub traffic, a Qt signal
 * or a value handed back by QML.
 */
#include "razero/data/Tools.h"
#include "razero/model/Tools.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The calls the tool views make, from QML itself.
QByteArray const views = R"(
import QtQml
QtObject {
    required property QtObject tools
    property int restarts: 0
    property Connections reset: Connections {
        target: tools.resetReceiver
        function onRestartStarted() { restarts += 1 }
    }
    function reboot(delay) { tools.resetReceiver.noClearSettings(delay) }
    function choose(url) { tools.fwLoader.copyFile(url) }
    function chosenSize() { return tools.fwLoader.uploadStage.fileSize }
    function progressSize() { return tools.fwLoader.progress.size }
}
)";

} // namespace

class TestToolsQml : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_model = std::make_unique<razero::model::Tools>(m_settings.receiver().razero().tools(), m_data);
        QQmlComponent component(&m_engine);
        component.setData(views, QUrl(QStringLiteral("qrc:/test/ToolViews.qml")));
        // The view declares tools as a required property, so it has to be supplied during
        // creation. If creation fails the pointer is null, and the check below prints the engine's
        // errors.
        m_views.reset(component.createWithInitialProperties(
            { { QStringLiteral("tools"), QVariant::fromValue<QObject*>(m_model.get()) } }));
        QVERIFY2(m_views, qPrintable(component.errorString()));
        // The hub outlives a single test, and the tests compare its whole content, so drop
        // whatever was sent before the test body starts.
        m_hub.clear();
    }

    void cleanup()
    {
        // The view goes first because its Connections object still refers to the model.
        m_views.reset();
        m_model.reset();
    }

    // A number from QML is the delay in milliseconds.
    void rebootDelayFromQml()
    {
        QMetaObject::invokeMethod(m_views.get(), "reboot", Q_ARG(QVariant, 1));
        QCOMPARE(m_hub.sent(), QByteArrayList{ "$RSHARD$RESET,RAZERO,HARD\r\n" });
        // The command is recorded by the time the call returns, but the restart signal may need
        // the event loop, hence the wait.
        QVERIFY(QTest::qWaitFor([&] { return m_views->property("restarts").toInt() == 1; }, 2000));
    }

    // A URL text from a file dialog becomes the chosen image.
    void imageUrlFromQml()
    {
        QString const path = m_dir.filePath(QStringLiteral("fw one.img.gz"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(3000, 'f')) == 3000);
        file.close();
        QSignalSpy named(m_model->fwLoader(), &razero::model::tools::FwLoader::fileNameChanged);

        QMetaObject::invokeMethod(m_views.get(), "choose", Q_ARG(QVariant, QUrl::fromLocalFile(path).toString()));

        QCOMPARE(named.count(), 1);
        QCOMPARE(m_model->fwLoader()->fileName(), QStringLiteral("fw one.img.gz"));
        QVariant size;
        QMetaObject::invokeMethod(m_views.get(), "chosenSize", Q_RETURN_ARG(QVariant, size));
        QCOMPARE(size.toString(), m_data.fwLoader().fileSize().second);
        QMetaObject::invokeMethod(m_views.get(), "progressSize", Q_RETURN_ARG(QVariant, size));
        // Choosing a file leaves the progress size at 0, although the image holds 3000 bytes.
        QCOMPARE(size.toDouble(), 0.0);
    }

private:
    // Declaration order matters: the settings path needs the directory, and the data needs the
    // hub. Destruction runs in reverse.
    QTemporaryDir m_dir;
    settings::Collection m_settings{ m_dir.filePath(QStringLiteral("ViziziZIDU.ini")) };
    support::RecordingHub m_hub;
    razero::data::Tools m_data{ m_hub };
    QQmlEngine m_engine;
    std::unique_ptr<razero::model::Tools> m_model;
    std::unique_ptr<QObject> m_views;
};

QTEST_GUILESS_MAIN(TestToolsQml)
#include "tst_tools_qml.moc"
