#include "ProgramFont.h"
#include "kit/Registration.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QQmlEngine>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QSet>

#include <cstdio>

// Renders gallery pages (QML files whose root is a Kit Harness) with the
// program's QML resources and saves each as <out>/<page>.png.
//   vizizi_gallery [--out DIR] [--pages DIR] [--lang ru] [page ...]

namespace {

int warnings = 0;
QtMessageHandler defaultHandler = nullptr;

void countWarnings(QtMsgType type, QMessageLogContext const& context, QString const& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        ++warnings;
    defaultHandler(type, context, text);
}

// Runs the event loop for a while so that images load, animations end and
// popups finish opening.
void settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A blank shot has (nearly) one colour.
bool blank(QImage const& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            colours.insert(image.pixel(x, y));
            if (colours.size() > 8)
                return false;
        }
    }
    return true;
}

bool render(QString const& path, QDir const& out)
{
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/main"));
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setColor(Qt::white);
    view.setSource(QUrl::fromLocalFile(path));
    if (view.status() != QQuickView::Ready) {
        for (QQmlError const& error : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return false;
    }
    view.show();
    settle(1500);
    QImage const image = view.grabWindow();
    QString const name = QFileInfo(path).completeBaseName();
    QString const file = out.filePath(name + QStringLiteral(".png"));
    if (image.isNull() || !image.save(file)) {
        std::fprintf(stderr, "%s: cannot save %s\n", qPrintable(name), qPrintable(file));
        return false;
    }
    if (blank(image)) {
        std::fprintf(stderr, "%s: the shot is blank\n", qPrintable(name));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The views draw in the program's own font, as in the program.
    ProgramFont::install();
    // Offscreen there is no OpenGL: draw with the software renderer (no
    // shadows); on a display (Xvfb) the usual renderer draws everything.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    defaultHandler = qInstallMessageHandler(countWarnings);
    kit::registerTypes();

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption const outOption(QStringLiteral("out"), QStringLiteral("Folder for the PNG files."),
                                       QStringLiteral("dir"), QStringLiteral("gallery"));
    QCommandLineOption const pagesOption(QStringLiteral("pages"), QStringLiteral("Folder of the page files."),
                                         QStringLiteral("dir"), QStringLiteral(VIZIZI_GALLERY_PAGES));
    parser.addOption(outOption);
    parser.addOption(pagesOption);
    parser.addPositionalArgument(QStringLiteral("page"), QStringLiteral("Pages to render (default: all)."));
    parser.process(app);

    QDir const pages(parser.value(pagesOption));
    QDir out(parser.value(outOption));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    QStringList names = parser.positionalArguments();
    if (names.isEmpty()) {
        for (QString const& file : pages.entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name))
            names.append(QFileInfo(file).completeBaseName());
    }

    int failures = 0;
    for (QString const& name : std::as_const(names)) {
        QString const path = pages.filePath(name.endsWith(QStringLiteral(".qml")) ? name : name + QStringLiteral(".qml"));
        if (!render(path, out))
            ++failures;
    }
    if (warnings > 0)
        std::fprintf(stderr, "%d warning(s) while rendering\n", warnings);
    return failures > 0 || warnings > 0 ? 1 : 0;
}
