#pragma once

#include <QString>

namespace receiver::data {

// What the raw-data logger reports to its model.
class ILoggingObserver
{
public:
    virtual ~ILoggingObserver() = default;

    virtual void started() = 0;
    virtual void stopped() = 0;
    virtual void errorObtained(QString const& text) = 0;
    virtual void fileSizeObtained(QString const& text) = 0;
    virtual void lowMemoryObtained(bool low) = 0;
};

} // namespace receiver::data
