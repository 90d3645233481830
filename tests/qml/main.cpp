#include "ProgramFont.h"
#include "kit/Registration.h"
#include "receiver/StatusText.h"

#include <QApplication>
#include <QFile>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <cstdio>
#include <vector>

namespace {

// Warnings before Qt Test starts its log (while the first test file is
// created) reach this handler instead.
int earlyWarnings = 0;
QtMessageHandler defaultHandler = nullptr;

void countEarlyWarning(QtMsgType type, QMessageLogContext const& context, QString const& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        ++earlyWarnings;
    defaultHandler(type, context, text);
}

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/main"));
        // English, the program's first language, until a test loads another.
        engine->setUiLanguage(QStringLiteral("en"));
    }
};

// Counts the warnings that the test log shows. Qt Test takes every message
// while it runs and prints the ones a test did not expect (ignoreWarning) as
// QWARN/QCRITICAL/QFATAL lines; any such line fails the run.
int countWarnings(QString const& logPath)
{
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    int count = 0;
    while (!file.atEnd()) {
        QByteArray const line = file.readLine();
        if (line.startsWith("QWARN") || line.startsWith("QCRITICAL") || line.startsWith("QFATAL")) {
            std::fprintf(stderr, "unexpected: %s", line.constData());
            ++count;
        }
    }
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The views draw in the program's own font, as in the program.
    ProgramFont::install();
    // As the program does: the status line finds the sources of the views'
    // texts.
    receiver::StatusText::noteSources();
    defaultHandler = qInstallMessageHandler(countEarlyWarning);
    kit::registerTypes();

    // A second, plain-text log beside whatever the caller asked for.
    QTemporaryDir dir;
    QByteArray const logPath = dir.filePath(QStringLiteral("qml-tests.txt")).toLocal8Bit();
    std::vector<char*> args(argv, argv + argc);
    bool callerLogs = false;
    for (int i = 1; i < argc; ++i)
        callerLogs = callerLogs || qstrcmp(argv[i], "-o") == 0;
    QByteArray optionO("-o");
    QByteArray toStdout("-,txt");
    QByteArray toFile = logPath + ",txt";
    if (!callerLogs) {
        args.push_back(optionO.data());
        args.push_back(toStdout.data());
    }
    args.push_back(optionO.data());
    args.push_back(toFile.data());

    Setup setup;
    int const result = quick_test_main_with_setup(static_cast<int>(args.size()), args.data(), "qml",
                                                  QUICK_TEST_SOURCE_DIR, &setup);
    int const warnings = earlyWarnings + countWarnings(QString::fromLocal8Bit(logPath));
    if (warnings > 0) {
        std::fprintf(stderr, "%d warning(s) during the QML tests\n", warnings);
        return result == 0 ? 1 : result;
    }
    return result;
}

#include "main.moc"
