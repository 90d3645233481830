/*
 * Shows the RMS error as one text, refreshed at each start and answer.
 */
#include "razero/model/meas/current/Rms.h"

namespace razero::model::meas::current {

Rms::Rms(data::meas::current::IRms& data)
    : Message(data.msg(), Start::ThenRefresh)
    , m_rms(data.rms())
{
    show({&m_rms});
}

} // namespace razero::model::meas::current
