#include <QApplication>
#include <QQmlEngine>
#include <QtQuickTest>

#include <cstdio>
#include <cstdlib>

namespace {

// Any warning from the QML engine fails the run.
int qmlWarnings = 0;
QtMessageHandler previousHandler = nullptr;

void failOnWarning(QtMsgType type, QMessageLogContext const& context, QString const& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        ++qmlWarnings;
    previousHandler(type, context, text);
}

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/main")); }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    previousHandler = qInstallMessageHandler(failOnWarning);
    Setup setup;
    int const result = quick_test_main_with_setup(argc, argv, "qml", QUICK_TEST_SOURCE_DIR, &setup);
    if (qmlWarnings > 0) {
        std::fprintf(stderr, "%d warning(s) during the QML tests\n", qmlWarnings);
        return result == 0 ? 1 : result;
    }
    return result;
}

#include "main.moc"
