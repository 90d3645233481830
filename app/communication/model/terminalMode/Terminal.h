#pragma once

#include "communication/TerminalParts.h"
#include "communication/model/terminalMode/ScatterPlot.h"
#include "communication/model/terminalMode/Tools.h"

#include <QObject>

#include <functional>

namespace communication::model::terminalMode {

// The terminal of the terminal mode: whether received text is shown, the
// options and line end of the command terminal, the mode's own recent
// commands, and the two side panels. `update` reads the stored choices
// again.
class Terminal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(settings::model::terminal::Config* config READ config CONSTANT)
    Q_PROPERTY(settings::model::terminal::EndLine* endLine READ endLine CONSTANT)
    Q_PROPERTY(settings::model::terminal::recent::Commands* recent READ recent CONSTANT)
    Q_PROPERTY(communication::model::terminalMode::ScatterPlot* scatterPlot READ scatterPlot CONSTANT)
    Q_PROPERTY(communication::model::terminalMode::Tools* tools READ tools CONSTANT)

public:
    // serialPort: whether the open connection is a serial port; lineRate:
    // its baud rate.
    Terminal(receiver::Signals& hub, std::function<bool()> serialPort, std::function<qint32()> lineRate,
             TerminalParts& parts)
        : m_parts(parts)
        , m_tools(hub, std::move(serialPort), std::move(lineRate), parts.nmea(), parts.distToLast(),
                  parts.ntripClient())
    {
        connect(this, &Terminal::update, &parts.endLine(), &settings::model::terminal::EndLine::update);
        connect(this, &Terminal::update, &parts.recent(), &settings::model::terminal::recent::Commands::update);
    }

    // True at first: received text is shown.
    bool active() const { return m_active; }
    void setActive(bool value)
    {
        if (value == m_active)
            return;
        m_active = value;
        emit activeChanged();
    }

    settings::model::terminal::Config* config() { return &m_parts.config(); }
    settings::model::terminal::EndLine* endLine() { return &m_parts.endLine(); }
    settings::model::terminal::recent::Commands* recent() { return &m_parts.recent(); }
    ScatterPlot* scatterPlot() { return &m_parts.scatterPlotPanel(); }
    Tools* tools() { return &m_tools; }

signals:
    void activeChanged();
    void update();
    void idle();
    void cmdSent();

private:
    bool m_active = true;
    TerminalParts& m_parts;
    Tools m_tools;
};

} // namespace communication::model::terminalMode
