/*
 * Drives an image file through choosing or downloading, uploading and the receiver reset. Signals
 * start the work on the data object, which answers through progressSize, progressStep, created and
 * canceled. m_operation records what is running, because cancelling and its effect on the download
 * stage depend on it. Both created and canceled clear it together with the progress.
 */
#include "razero/model/tools/FwLoader.h"

#include "razero/data/tools/IFwLoader.h"

#include <QTimer>

namespace razero::model::tools {

namespace {
// Time the receiver is given to take the reboot command before the views
// close the port.
constexpr int resetDelay = 1000;
} // namespace

FwLoader::FwLoader(data::tools::IFwLoader& data)
    : m_data(data)
    , m_fileName(data.fileName())
{
    m_data.attachObserver(this);
    connect(this, &FwLoader::update, this, [this] {
        m_data.checkFile();
        emit m_downloadStage.update();
        emit m_uploadStage.update();
        emit m_resetStage.update();
    });
    connect(this, &FwLoader::copyFile, this, [this](QUrl const& url) {
        // Set before the call, so that a callback made during it already sees the operation.
        m_operation = Operation::Choosing;
        m_data.copyFile(url);
    });
    connect(this, &FwLoader::downloadFile, this, [this] {
        m_operation = Operation::Downloading;
        m_data.downloadFile();
    });
    connect(this, &FwLoader::uploadFile, this, [this](QUrl const& url) {
        m_operation = Operation::Uploading;
        m_data.uploadFile(url);
    });
    connect(this, &FwLoader::progressCancel, this, [this] {
        // Copying to choose an image and uploading share copyCancel; downloading has its own.
        if (m_operation == Operation::Downloading)
            m_data.downloadCancel();
        else
            m_data.copyCancel();
    });
    connect(this, &FwLoader::resetReceiver, this, [this] {
        m_data.resetReceiver();
        // Bound to this, so nothing is emitted if the object is destroyed within the 1000 ms.
        QTimer::singleShot(resetDelay, this, &FwLoader::resetReceiverOccured);
    });
}

void FwLoader::progressSize(qint64 size)
{
    m_progress.setSize(size);
}

void FwLoader::progressStep(qint64 step)
{
    m_progress.addStep(step);
}

void FwLoader::created()
{
    m_downloadStage.setComplete(true);
    m_uploadStage.setFileSize(m_data.fileSize().second);
    finishOperation();
}

void FwLoader::canceled()
{
    // A cancelled copy leaves the chosen image chosen.
    if (m_operation != Operation::Uploading)
        m_downloadStage.setComplete(false);
    finishOperation();
}

void FwLoader::errorOccured(QString const& text)
{
    emit error(text);
}

void FwLoader::fileNameUpdated(QString const& name)
{
    m_fileName = name;
    emit fileNameChanged();
}

void FwLoader::finishOperation()
{
    m_operation = Operation::None;
    m_progress.reset();
}

} // namespace razero::model::tools
