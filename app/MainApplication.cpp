#include "MainApplication.h"

#include "Logger.h"
#include "ProgramFont.h"

#include <QEvent>
#include <QQuickStyle>
#include <QSettings>

MainApplication::MainApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The names first: they name the per-user folder where the log and the
    // crash reports go when the program's folder is read-only.
    setOrganizationName(QStringLiteral("Veltrana"));
    setApplicationName(QStringLiteral("ViziziZIDU"));
    setApplicationVersion(QStringLiteral("4.1"));

    // Before anything else, so that every later message reaches log.txt.
    Logger::instance();

    // The font travels inside the program, so it is found wherever the
    // program is installed.
    ProgramFont::install();

    // Only a first start sets the style; the views import the Material
    // controls themselves.
    QSettings store;
    QString const styleKey = QStringLiteral("style");
    if (!store.contains(styleKey)) {
        store.setValue(styleKey, QStringLiteral("Material"));
        QQuickStyle::setStyle(store.value(styleKey).toString());
    }
}

bool MainApplication::event(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        emit languageChangeOccured();
    return QApplication::event(e);
}
