/*
 * Builds the restart tool on the hub and lends it out by reference for as long as Tools lives.
 */
#include "razeroModem/data/Tools.h"

namespace razero_modem::data {

Tools::Tools(receiver::Signals& hub)
    : m_reset(hub)
{
}

tools::IReset& Tools::reset()
{
    return m_reset;
}

} // namespace razero_modem::data
