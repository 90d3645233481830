/*
 * Joins objects made elsewhere into the one object a terminal view binds to, and adds a flag of
 * its own. The five references are set once in the constructor and handed out as constant
 * pointers, so the objects behind them must outlive this one. Emitting update passes through the
 * connections made in the constructor to the line end and the recent commands. The flag takes its
 * own path: setActive stores it and then tells the bindings.
 */
#pragma once

#include "communication/terminal/ScatterPlot.h"
#include "communication/terminal/Tools.h"
#include "settings/model/terminal/Config.h"
#include "settings/model/terminal/EndLine.h"
#include "settings/model/terminal/recent/Commands.h"

#include <QObject>

namespace communication::terminal {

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
    Q_PROPERTY(communication::terminal::ScatterPlot* scatterPlot READ scatterPlot CONSTANT)
    Q_PROPERTY(communication::terminal::Tools* tools READ tools CONSTANT)

public:
    Terminal(settings::model::terminal::Config& config, settings::model::terminal::EndLine& endLine,
             settings::model::terminal::recent::Commands& recent, ScatterPlot& scatterPlot, Tools& tools)
        : m_config(config)
        , m_endLine(endLine)
        , m_recent(recent)
        , m_scatterPlot(scatterPlot)
        , m_tools(tools)
    {
        // Signals joined to the receivers' own update: whoever emits Terminal::update need not
        // know who listens. The config has no such connection here.
        connect(this, &Terminal::update, &m_endLine, &settings::model::terminal::EndLine::update);
        connect(this, &Terminal::update, &m_recent, &settings::model::terminal::recent::Commands::update);
    }

    // True at first: received text is shown.
    bool active() const { return m_active; }
    void setActive(bool value)
    {
        // Setting the same value again emits nothing, so a binding that writes back what it read
        // ends here.
        if (value == m_active)
            return;
        // Stored before the signal, because handlers read active() again and must find the new
        // value.
        m_active = value;
        emit activeChanged();
    }

    settings::model::terminal::Config* config() { return &m_config; }
    settings::model::terminal::EndLine* endLine() { return &m_endLine; }
    settings::model::terminal::recent::Commands* recent() { return &m_recent; }
    ScatterPlot* scatterPlot() { return &m_scatterPlot; }
    Tools* tools() { return &m_tools; }

signals:
    void activeChanged();
    void update();
    void idle();
    void cmdSent();

private:
    bool m_active = true;
    settings::model::terminal::Config& m_config;
    settings::model::terminal::EndLine& m_endLine;
    settings::model::terminal::recent::Commands& m_recent;
    ScatterPlot& m_scatterPlot;
    Tools& m_tools;
};

} // namespace communication::terminal
