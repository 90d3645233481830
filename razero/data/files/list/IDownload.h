#pragma once

#include <QString>
#include <QUrl>

namespace razero::data::files::list {

class IDownloadObserver;

// Fetches a receiver file over HTTP into a local file.
class IDownload
{
public:
    virtual ~IDownload() = default;

    virtual void attachObserver(IDownloadObserver* observer) = 0;
    // dst: the local file; src: the receiver's file name.
    virtual void start(QUrl const& dst, QString const& src) = 0;
    virtual void cancel() = 0;
};

} // namespace razero::data::files::list
