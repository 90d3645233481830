#pragma once

#include <QString>

namespace razero::data::files::list {

// What a download reports.
class IDownloadObserver
{
public:
    virtual ~IDownloadObserver() = default;

    // The file is complete and in place.
    virtual void finished() = 0;
    virtual void canceled() = 0;
    virtual void error(QString const& text) = 0;
    virtual void total(unsigned long bytes) = 0;
    virtual void received(unsigned long bytes) = 0;
};

} // namespace razero::data::files::list
