/*
 * Passes the sendRtcm3ToBt2 signal to the data object and relays the reported outcome as signals.
 */
#include "razero/model/params/ref_station/Corrections.h"

namespace razero::model::params::ref_station {

Corrections::Corrections(razero::data::params::ref_station::ICorrections& data)
{
    data.attachObserver(this);
    // The lambda holds data by reference, so it must outlive this object.
    connect(this, &Corrections::sendRtcm3ToBt2, this, [&data] { data.sendRtcm3ToBt2(); });
}

void Corrections::validSendOccured()
{
    emit valid();
}

void Corrections::errorSendOccured()
{
    emit error();
}

void Corrections::timeoutOccured()
{
    emit timeout();
}

} // namespace razero::model::params::ref_station
