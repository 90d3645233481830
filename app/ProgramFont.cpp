/*
 * Registers the embedded font file and makes the first family it yields the application's default.
 */
#include "ProgramFont.h"

#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace ProgramFont {

void install()
{
    QString const fontPath = QStringLiteral(":/assets/fonts/Roboto.ttf");
    int const fontId = QFontDatabase::addApplicationFont(fontPath);
    if (fontId == -1) {
        qDebug().noquote() << fontPath;
        return;
    }
    QStringList const families = QFontDatabase::applicationFontFamilies(fontId);
    // QStringList::first() needs a non-empty list, so a file that yields no family changes
    // nothing.
    if (!families.isEmpty())
        QGuiApplication::setFont(QFont(families.first()));
}

} // namespace ProgramFont
