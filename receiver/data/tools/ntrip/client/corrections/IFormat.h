#pragma once

#include "receiver/data/tools/ntrip/client/corrections/IFormatObserver.h"
#include "receiver/data/tools/ntrip/client/server/Input.h"

namespace receiver::data::tools::ntrip::client::corrections {

// Switches the receiver's correction input to the format of a stream; the
// outcome comes later to the observer.
class IFormat
{
public:
    virtual ~IFormat() = default;

    virtual void attachObserver(IFormatObserver* observer) = 0;
    virtual void send(server::Input::DataFormat format) = 0;
};

} // namespace receiver::data::tools::ntrip::client::corrections
