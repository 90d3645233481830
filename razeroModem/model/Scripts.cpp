/*
 * Passes the scripts to the shared base with its second argument fixed to true.
 */
#include "razeroModem/model/Scripts.h"

namespace razero_modem::model {

Scripts::Scripts(utils::data::IScripts& scripts)
    : receiver::model::Scripts(scripts, true)
{
}

} // namespace razero_modem::model
