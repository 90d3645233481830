#include "ProgramFont.h"
#include "kit/Registration.h"
#include "support/LoopWatch.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QQmlEngine>
#include <QQuickItem>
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

// The most of the program's own time a page takes to get its content (a
// scripted device found and read, the loaders ready) and to stand still.
constexpr int contentMs = 10000;
// The animations' tick (QAbstractAnimation runs at 60 frames a second): a
// page that drew the same picture one tick apart stands still.
constexpr int tickMs = 20;

// Every item of the window, the popups' overlay included.
void collect(QQuickItem* item, QList<QQuickItem*>& items)
{
    items.append(item);
    for (QQuickItem* const child : item->childItems())
        collect(child, items);
}

// The page has all its content: the page says so where its content comes
// later (a Harness whose views wait for a scripted device binds
// `complete`), and no loader and no image is still loading.
bool complete(QQuickView& view)
{
    QVariant const said = view.rootObject()->property("complete");
    if (said.isValid() && !said.toBool())
        return false;
    QList<QQuickItem*> items;
    collect(view.contentItem(), items);
    for (QQuickItem const* const item : std::as_const(items)) {
        // Loader.Loading and Image.Loading
        constexpr int loading = 2;
        if ((item->inherits("QQuickLoader") || item->inherits("QQuickImageBase"))
            && item->property("status").toInt() == loading)
            return false;
    }
    return true;
}

// A frame drawn and swapped from now on: what the page shows by then is on
// the screen.
bool drawn(QQuickView& view, int const& swapped)
{
    int const before = swapped;
    view.update();
    return support::LoopWatch::runUntilOwnTime([&] { return swapped > before; }, contentMs);
}

// Once the page has its content, the shot of a frame drawn after it, taken
// when the page stands still: the same picture an animation tick after the
// one before (a section still growing or a popup still opening changes it
// on every tick). Null when the content does not come.
QImage shoot(QQuickView& view, QString const& name)
{
    int swapped = 0;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&swapped] { ++swapped; });
    if (!support::LoopWatch::runUntilOwnTime([&view] { return complete(view); }, contentMs)) {
        std::fprintf(stderr, "%s: the page's content did not come\n", qPrintable(name));
        return {};
    }
    QElapsedTimer own;
    own.start();
    qint64 const waited = support::LoopWatch::waitedForProcessorMs();
    QImage shot;
    for (;;) {
        if (!drawn(view, swapped)) {
            std::fprintf(stderr, "%s: no frame was drawn\n", qPrintable(name));
            return {};
        }
        QImage const next = view.grabWindow();
        if (next == shot || own.elapsed() - (support::LoopWatch::waitedForProcessorMs() - waited) > contentMs)
            return next;
        shot = next;
        support::LoopWatch::runUntil([] { return false; }, tickMs);
    }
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
    QString const name = QFileInfo(path).completeBaseName();
    QImage const image = shoot(view, name);
    if (image.isNull())
        return false;
    QString const file = out.filePath(name + QStringLiteral(".png"));
    if (!image.save(file)) {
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
