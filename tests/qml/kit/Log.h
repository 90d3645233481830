#pragma once

#include <QObject>
#include <QStringList>

namespace kit {

// Every message that reaches the program's log while a test runs, as
// "type: text". `clear()` starts a new record and puts the recorder on top
// of the message handlers, so call it at the start of a scenario.
class Log : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList messages READ messages)

public:
    explicit Log(QObject* parent = nullptr);

    QStringList messages() const;
    Q_INVOKABLE void clear();
    Q_INVOKABLE bool contains(QString const& text) const;
};

} // namespace kit
