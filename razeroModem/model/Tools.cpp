/*
 * Builds the reset tool from the settings and the data, each supplying its own part.
 */
#include "razeroModem/model/Tools.h"

#include "razeroModem/data/ITools.h"
#include "settings/receiver/razero_modem/ITools.h"

namespace razero_modem::model {

Tools::Tools(settings::receiver::razero_modem::ITools& settings, data::ITools& data)
    : m_reset(settings.reset(), data.reset())
{
}

} // namespace razero_modem::model
