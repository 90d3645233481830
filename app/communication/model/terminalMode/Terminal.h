#pragma once

#include "communication/model/terminalMode/Tools.h"

#include <QObject>

namespace communication::model::terminalMode {

// The terminal of the terminal mode, as far as the program has one: its
// tools.
class Terminal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(communication::model::terminalMode::Tools* tools READ tools CONSTANT)

public:
    Terminal(receiver::Signals& hub, std::function<bool()> serialPort)
        : m_tools(hub, std::move(serialPort))
    {
    }

    Tools* tools() { return &m_tools; }

private:
    Tools m_tools;
};

} // namespace communication::model::terminalMode
