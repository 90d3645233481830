/*
 * Moves the viewport flag from the old item to the new one and turns off undo in the new one's
 * document.
 */
#include "model/TextInSight.h"

#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTextDocument>

namespace model {

void TextInSight::registerType()
{
    qmlRegisterType<TextInSight>("main.View", 1, 0, "TextInSight");
}

QQuickItem* TextInSight::item() const
{
    return m_item;
}

void TextInSight::setItem(QQuickItem* item)
{
    if (m_item == item)
        return;
    if (m_item)
        m_item->setFlag(QQuickItem::ItemObservesViewport, false);
    m_item = item;
    if (m_item) {
        m_item->setFlag(QQuickItem::ItemObservesViewport, true);
        // An item without a textDocument property gives null here and only gets the flag.
        if (auto* const text = m_item->property("textDocument").value<QQuickTextDocument*>())
            text->textDocument()->setUndoRedoEnabled(false);
    }
    emit itemChanged();
}

} // namespace model
