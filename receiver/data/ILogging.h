#pragma once

#include <QUrl>

namespace receiver::data {

class ILoggingObserver;

// Records every raw block the device sends into a file of the user's choice.
class ILogging
{
public:
    virtual ~ILogging() = default;

    virtual void attach(ILoggingObserver* observer) = 0;
    // Empties the file and records into it until stop() or cancel().
    virtual void start(QUrl const& url) = 0;
    // Ends the recording; the file stays.
    virtual void stop() = 0;
    // Ends the recording and deletes the file.
    virtual void cancel() = 0;
};

} // namespace receiver::data
