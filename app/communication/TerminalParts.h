#pragma once

#include "communication/TerminalTools.h"
#include "communication/model/terminalMode/ScatterPlot.h"
#include "nmea/model/Meas.h"
#include "nmea/model/MeasSection.h"
#include "nmea/model/Satellites.h"
#include "receiver/data/Scripts.h"
#include "receiver/model/Scripts.h"
#include "receiver/model/tools/DistToLast.h"
#include "receiver/model/tools/ScatterPlot.h"
#include "receiver/model/tools/ntrip/Client.h"
#include "settings/ICollection.h"
#include "settings/model/terminal/Config.h"
#include "settings/model/terminal/EndLine.h"
#include "settings/model/terminal/recent/Commands.h"

namespace communication {

// The real models behind the terminal mode, built once for the program's
// life: the command terminal's line end and options, its own recent
// commands, its tools over the listened-to device, the NMEA
// measurements twice (the Tools page and the side panel's section), the
// satellites in view and the command scripts of its own folder.
class TerminalParts
{
public:
    // The folder below the scripts folder and the file extension of the
    // terminal mode's scripts.
    static constexpr char16_t scriptsFolder[] = u"terminalMode";
    static constexpr char scriptsExtension[] = "txt";

    TerminalParts(receiver::Signals& hub, settings::ICollection& settings);
    ~TerminalParts();

    TerminalParts(TerminalParts const&) = delete;
    TerminalParts& operator=(TerminalParts const&) = delete;

    settings::model::terminal::Config& config() { return m_config; }
    settings::model::terminal::EndLine& endLine() { return m_endLine; }
    settings::model::terminal::recent::Commands& recent() { return m_recent; }
    receiver::model::tools::ScatterPlot& scatterPlot() { return m_scatterPlot; }
    // The scatter-plot side panel over it.
    model::terminalMode::ScatterPlot& scatterPlotPanel() { return m_scatterPlotPanel; }
    receiver::model::tools::DistToLast& distToLast() { return m_distToLast; }
    receiver::model::tools::ntrip::Client& ntripClient() { return m_ntripClient; }
    nmea::model::Meas& meas() { return m_meas; }
    nmea::model::MeasSection& nmea() { return m_nmea; }
    nmea::model::Satellites& satellites() { return m_satellites; }
    receiver::model::Scripts& scripts() { return m_scripts; }

private:
    TerminalTools m_tools;
    settings::model::terminal::Config m_config;
    settings::model::terminal::EndLine m_endLine;
    settings::model::terminal::recent::Commands m_recent;
    receiver::model::tools::ScatterPlot m_scatterPlot;
    model::terminalMode::ScatterPlot m_scatterPlotPanel;
    receiver::model::tools::DistToLast m_distToLast;
    receiver::model::tools::ntrip::Client m_ntripClient;
    nmea::model::Meas m_meas;
    nmea::model::Meas m_sectionMeas;
    nmea::model::MeasSection m_nmea;
    nmea::model::Satellites m_satellites;
    receiver::data::Scripts m_scriptFiles;
    receiver::model::Scripts m_scripts;
};

} // namespace communication
