#pragma once

#include <QObject>

namespace kit {

// The application clipboard, so that tests can paste.
class Clipboard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    using QObject::QObject;

    QString text() const;
    void setText(QString const& text);
};

} // namespace kit
