#pragma once

#include <QObject>

namespace communication::model {

// The terminal-mode model as far as the program has one: the mode is never
// in force, so the views of every device family show their own pages.
class TerminalMode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    bool active() const { return false; }

signals:
    void activeChanged();
};

} // namespace communication::model
