#pragma once

#include "communication/TerminalParts.h"
#include "communication/TerminalSwitch.h"
#include "communication/model/terminalMode/Terminal.h"

#include <QObject>

#include <functional>

namespace communication::model {

// The terminal-mode model. The mode is in force (`active`) while the open
// connection was taken by the terminal switch, without a device search. Its
// members live as long as the program, in force or not: the terminal with
// its side panels and tools (the modem firmware upload among them, which
// the modem tools page uses too), the scripts of the mode, the NMEA
// measurements of its Tools page and the satellites in view.
class TerminalMode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(communication::model::terminalMode::Terminal* terminal READ terminal CONSTANT)
    Q_PROPERTY(receiver::model::Scripts* scripts READ scripts CONSTANT)
    Q_PROPERTY(nmea::model::Meas* meas READ meas CONSTANT)
    Q_PROPERTY(nmea::model::Satellites* satellites READ satellites CONSTANT)

public:
    // serialPort: whether the open connection is a serial port; lineRate:
    // its baud rate.
    TerminalMode(receiver::Signals& hub, std::function<bool()> serialPort, std::function<qint32()> lineRate,
                 TerminalSwitch& terminalSwitch, TerminalParts& parts)
        : m_switch(terminalSwitch)
        , m_parts(parts)
        , m_terminal(hub, std::move(serialPort), std::move(lineRate), parts)
    {
        connect(&m_switch, &TerminalSwitch::activeChanged, this, &TerminalMode::activeChanged);
    }

    bool active() const { return m_switch.active(); }
    terminalMode::Terminal* terminal() { return &m_terminal; }
    receiver::model::Scripts* scripts() { return &m_parts.scripts(); }
    nmea::model::Meas* meas() { return &m_parts.meas(); }
    nmea::model::Satellites* satellites() { return &m_parts.satellites(); }

signals:
    void activeChanged();

private:
    TerminalSwitch& m_switch;
    TerminalParts& m_parts;
    terminalMode::Terminal m_terminal;
};

} // namespace communication::model
