#pragma once

namespace razero::data::params::ref_station {

// Told how a run of the correction set ended.
class ICorrectionsObserver
{
public:
    virtual ~ICorrectionsObserver() = default;

    virtual void validSendOccured() = 0;
    virtual void errorSendOccured() = 0;
    virtual void timeoutOccured() = 0;
};

} // namespace razero::data::params::ref_station
