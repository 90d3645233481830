#pragma once

#include <QString>

namespace receiver::data::control {
class IComplexStatus;
}

namespace razero::data::files {

namespace current {
class IData;
}

// The file the receiver is recording now.
class ICurrent
{
public:
    virtual ~ICurrent() = default;

    // Polls the current file every 2000 ms while a view shows it.
    virtual receiver::data::control::IComplexStatus& complex() = 0;
    virtual current::IData& data() = 0;
    // The following only send; the next poll shows the effect.
    virtual void closeFile() const = 0;
    // Starts the default message set into the file at the given period.
    virtual void startDefaultMessages(QString const& period) const = 0;
    virtual void stopDefaultMessages() const = 0;
};

} // namespace razero::data::files
