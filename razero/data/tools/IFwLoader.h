#pragma once

#include "razero/data/tools/IFwLoaderObserver.h"

#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <utility>

namespace razero::data::tools {

// Brings a firmware image onto the receiver: choose the image, copy it onto
// the receiver's USB drive, reboot the receiver.
class IFwLoader
{
public:
    virtual ~IFwLoader() = default;

    virtual void attachObserver(IFwLoaderObserver* observer) = 0;
    // created() when an image is chosen, canceled() otherwise.
    virtual void checkFile() = 0;
    // Chooses the image; nothing is read.
    virtual void copyFile(QUrl const& url) = 0;
    // Kept for a download from the firmware server; does nothing.
    virtual void downloadFile() = 0;
    // Copies the chosen image into the folder url names.
    virtual void uploadFile(QUrl const& url) = 0;
    // Reboots the receiver, which installs the image from its drive.
    virtual void resetReceiver() = 0;
    virtual void copyCancel() = 0;
    // Does nothing.
    virtual void downloadCancel() = 0;
    virtual void uploadCancel() = 0;
    // Name of the chosen image; empty while none is chosen.
    virtual QString fileName() const = 0;
    // Size of the chosen image in bytes and as a text; 0 and an empty text
    // while none is chosen or no file is there.
    virtual std::pair<qint64, QString> fileSize() const = 0;
};

} // namespace razero::data::tools
