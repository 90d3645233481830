#pragma once

#include <QString>
#include <QtGlobal>

namespace razero::data::tools {

// What the firmware loader reports to its one observer, always on the GUI
// thread.
class IFwLoaderObserver
{
public:
    virtual ~IFwLoaderObserver() = default;

    // Total number of bytes of the running copy.
    virtual void progressSize(qint64 size) = 0;
    // Bytes of one step of the running copy.
    virtual void progressStep(qint64 step) = 0;
    // Name of the chosen image.
    virtual void fileNameUpdated(QString const& name) = 0;
    // The step ended with a result: an image is chosen, or the copy completed.
    virtual void created() = 0;
    // The step ended without a result: no image, copy cancelled, refused or failed.
    virtual void canceled() = 0;
    // A text for the user.
    virtual void errorOccured(QString const& text) = 0;
};

} // namespace razero::data::tools
