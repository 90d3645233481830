#pragma once

#include <QString>

namespace receiver::data::tools::ntrip::client::corrections {

// The outcome of switching the receiver's correction input.
class IFormatObserver
{
public:
    virtual ~IFormatObserver() = default;

    virtual void formatSuccessed() = 0;
    virtual void formatFailed(QString const& text) = 0;
};

} // namespace receiver::data::tools::ntrip::client::corrections
