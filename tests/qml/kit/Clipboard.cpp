/*
 * Passes text straight to and from the clipboard of the running QGuiApplication.
 */
#include "kit/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kit {

QString Clipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

void Clipboard::setText(QString const& text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace kit
