#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace model {

// Has a long text item draw only the lines in sight of the view it scrolls
// in (its nearest clipping ancestor), so that a frame costs what is shown,
// not the whole text. The text item keeps this only while its text is
// changed by inserting and removing: setting a short text as a whole makes
// it draw everything again. Its text keeps no undo record either: the
// program changes it, not the user, and a record of every insert and
// removal would grow without end.
class TextInSight : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)

public:
    using QObject::QObject;

    // The type for the views: "TextInSight" in "main.View".
    static void registerType();

    QQuickItem* item() const;
    void setItem(QQuickItem* item);

signals:
    void itemChanged();

private:
    QPointer<QQuickItem> m_item;
};

} // namespace model
