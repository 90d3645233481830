#pragma once

#include "communication/model/terminalMode/Terminal.h"

#include <QObject>

namespace communication::model {

// The terminal-mode model as far as the program has one: the mode is never
// in force, so the views of every device family show their own pages. Its
// terminal holds the modem firmware upload that the modem tools page uses.
class TerminalMode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(communication::model::terminalMode::Terminal* terminal READ terminal CONSTANT)

public:
    // serialPort: whether the open connection is a serial port.
    TerminalMode(receiver::Signals& hub, std::function<bool()> serialPort)
        : m_terminal(hub, std::move(serialPort))
    {
    }

    bool active() const { return false; }
    terminalMode::Terminal* terminal() { return &m_terminal; }

signals:
    void activeChanged();

private:
    terminalMode::Terminal m_terminal;
};

} // namespace communication::model
