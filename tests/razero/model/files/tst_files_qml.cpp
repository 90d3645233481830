/*
 * Drives the file list and record parameter models from a small QML object, to check that values
 * survive the crossing between QML and C++. Each test calls a function of that object by name,
 * then compares the lines a recording hub was given or the properties the QML handlers filled.
 * List commands go out on the fixture's hub, record parameters on a separate one, and a test plays
 * the receiver by feeding answers to either.
 */
#include "ListFixture.h"

#include "razero/data/files/Session.h"
#include "razero/model/files/Session.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace test;

namespace {

// The calls the file views make, from QML itself.
QByteArray const views = R"(
import QtQml
QtObject {
    required property QtObject list
    required property QtObject session
    property var counted
    property var sorted
    property Connections counter: Connections {
        target: list.removeAll
        function onCount(v) { counted = v }
    }
    function removeSelected() { list.removeFile.process(list.files.selectedName) }
    function removeAll() { list.removeAll.process(list.files.names()) }
    function select(name) { list.files.selectedName = name }
    function sort(column) { list.files.sortColumn(column); sorted = list.files.sortedColumn }
    function chooseSuffix(index) { session.fnameMode.index = index }
    function selectedSize() { return list.files.selectedItemSize() }
    function download(folder) { list.download.start(folder + "/" + list.files.selectedName, list.files.selectedName) }
    property string downloadError
    property Connections downloads: Connections {
        target: list.download
        function onErrorOccured(v) { downloadError = v }
    }
}
)";

} // namespace

class TestFilesQml : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<Fixture>();
        m_fixture->read(threeFiles);
        // Drops what reading the list sent, so that a test can compare sent() with its own
        // commands alone.
        m_fixture->hub.clear();
        m_session = std::make_unique<razero::model::files::Session>(m_sessionData);
        QQmlComponent component(&m_engine);
        component.setData(views, QUrl(QStringLiteral("qrc:/test/FileViews.qml")));
        // Both properties are required in the QML, so creation fails and returns null if either is
        // left out.
        m_views.reset(component.createWithInitialProperties(
            { { QStringLiteral("list"), QVariant::fromValue<QObject*>(m_fixture->model.get()) },
              { QStringLiteral("session"), QVariant::fromValue<QObject*>(m_session.get()) } }));
        QVERIFY2(m_views, qPrintable(component.errorString()));
    }

    void cleanup()
    {
        // The QML object goes first because its handlers and functions still refer to the two
        // models.
        m_views.reset();
        m_session.reset();
        m_fixture.reset();
    }

    // The selected name is a string in QML and arrives as UTF-8; the receiver
    // still gets its own Latin-1 spelling.
    void removeSelectedAccentedName()
    {
        // Untyped parameters of a QML function are QVariant to the meta-object system; with
        // Q_ARG(QString, ...) no method would match.
        QMetaObject::invokeMethod(m_views.get(), "select", Q_ARG(QVariant, QString::fromLatin1("\xE9t\xE9.log")));
        QMetaObject::invokeMethod(m_views.get(), "removeSelected");
        QCOMPARE(m_fixture->hub.sent(), QByteArrayList{ removeLine("FDel", "\xE9t\xE9.log") });
    }

    // The names go through QML untouched, and the count arrives as a number.
    void removeAllThroughQml()
    {
        QMetaObject::invokeMethod(m_views.get(), "removeAll");
        QCOMPARE(m_fixture->hub.sent(), QByteArrayList{ removeLine("FDlAll", "B10") });
        QVariant const counted = m_views->property("counted");
        QCOMPARE(counted.toInt(), 3);
        QVERIFY(counted.canConvert<double>());
        // One name is out at a time: after B10, two OK answers bring the queue to the accented
        // name.
        m_fixture->hub.respond("ANS,CMD,OK", "FDlAll");
        m_fixture->hub.respond("ANS,CMD,OK", "FDlAll");
        QCOMPARE(m_fixture->hub.sent().last(), removeLine("FDlAll", "\xE9t\xE9.log"));
    }

    void numbersFromAndToQml()
    {
        QMetaObject::invokeMethod(m_views.get(), "sort", Q_ARG(QVariant, 1));
        QCOMPARE(m_fixture->files().sortedColumn(), 1);
        QCOMPARE(m_views->property("sorted").toInt(), 1);

        QVariant size;
        QMetaObject::invokeMethod(m_views.get(), "selectedSize", Q_RETURN_ARG(QVariant, size));
        QCOMPARE(size.toLongLong(), 2048);

        // A write carries all four values, so they are read first: choosing index 1 then changes
        // only INDEX to TIME and keeps STOP,30,LOG.
        emit m_session->update();
        m_sessionHub.respond("STOP,30,LOG,INDEX\r\n", "FSes");
        // Without this the read request, not the write, would be the first line sent.
        m_sessionHub.clear();
        QMetaObject::invokeMethod(m_views.get(), "chooseSuffix", Q_ARG(QVariant, 1));
        QCOMPARE(m_sessionHub.sent().value(0), QByteArray("$SET,INTMEM,SESSION,STOP,30,LOG,TIME\r\n"));
    }

    // The target URL is built as text in QML; it arrives as a local file,
    // so the request gets as far as the connection check.
    void downloadTargetFromQml()
    {
        QTemporaryDir folder;
        // Has to be registered before the call; the test also fails if the message never comes.
        QTest::ignoreMessage(QtDebugMsg, "unexpected error: not network connection");
        QMetaObject::invokeMethod(m_views.get(), "download",
                                  Q_ARG(QVariant, QUrl::fromLocalFile(folder.path()).toString()));
        QCOMPARE(m_views->property("downloadError").toString(), QStringLiteral("Download: not network connection"));
    }

private:
    // Members are destroyed in reverse order, so the engine outlives the object created in it, and
    // the hub outlives the session data built on it.
    QQmlEngine m_engine;
    std::unique_ptr<Fixture> m_fixture;
    // Shared by all the tests: init() neither rebuilds nor clears it.
    support::RecordingHub m_sessionHub;
    razero::data::files::Session m_sessionData{ m_sessionHub };
    std::unique_ptr<razero::model::files::Session> m_session;
    std::unique_ptr<QObject> m_views;
};

QTEST_GUILESS_MAIN(TestFilesQml)
#include "tst_files_qml.moc"
