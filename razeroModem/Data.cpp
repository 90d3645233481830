/*
 * Builds the modem's four data parts and lends them out by reference; they live exactly as long as
 * the Data object.
 */
#include "razeroModem/Data.h"

#include "razeroModem/data/Params.h"
#include "razeroModem/data/Scripts.h"
#include "razeroModem/data/Terminal.h"
#include "razeroModem/data/Tools.h"

namespace razero_modem {

// Params sends its first configuration request from its own constructor, so creating a Data
// already emits on the hub.
Data::Data(receiver::Signals& hub, settings::connection::IReceiverProtocol& protocol, bool connected)
    : m_params(std::make_unique<data::Params>(hub, protocol, connected))
    , m_terminal(std::make_unique<data::Terminal>(hub))
    , m_tools(std::make_unique<data::Tools>(hub))
    , m_scripts(std::make_unique<data::Scripts>(hub))
{
}

// Defined here because unique_ptr needs the complete part types to delete them, and the header
// only forward-declares them.
Data::~Data() = default;

data::IParams& Data::params() const { return *m_params; }
data::ITerminal& Data::terminal() const { return *m_terminal; }
data::ITools& Data::tools() const { return *m_tools; }
utils::data::IScripts& Data::scripts() { return *m_scripts; }

} // namespace razero_modem
