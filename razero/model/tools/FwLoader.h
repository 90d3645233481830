/*
 * Ties the steps of a firmware update into one object that views bind to. The data layer reports
 * back through the IFwLoaderObserver overrides, while the signals carry the requests and notices
 * of the wizard. The stages and the progress are plain members, so the pointers handed out stay
 * the same for the life of this object and end with it.
 */
#pragma once

#include "razero/data/tools/IFwLoaderObserver.h"
#include "razero/model/tools/fw_loader/Progress.h"
#include "razero/model/tools/fw_loader/stage/Download.h"
#include "razero/model/tools/fw_loader/stage/Reset.h"
#include "razero/model/tools/fw_loader/stage/Upload.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace razero::data::tools {
// A forward declaration is enough because only a reference is held; the observer interface is a
// base class and needs its full definition.
class IFwLoader;
}

namespace razero::model::tools {

// The firmware loader wizard: choose an image, copy it onto the receiver's
// USB drive with progress and cancel, reboot the receiver to install it.
class FwLoader : public QObject, public data::tools::IFwLoaderObserver
{
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(razero::model::tools::fw_loader::stage::Download* downloadStage READ downloadStage CONSTANT)
    Q_PROPERTY(razero::model::tools::fw_loader::stage::Upload* uploadStage READ uploadStage CONSTANT)
    Q_PROPERTY(razero::model::tools::fw_loader::stage::Reset* resetStage READ resetStage CONSTANT)
    Q_PROPERTY(razero::model::tools::fw_loader::Progress* progress READ progress CONSTANT)

public:
    explicit FwLoader(data::tools::IFwLoader& data);

    QString fileName() const { return m_fileName; }
    // The pointer leads to a member: this object keeps ownership, and no caller may delete it.
    fw_loader::stage::Download* downloadStage() { return &m_downloadStage; }
    fw_loader::stage::Upload* uploadStage() { return &m_uploadStage; }
    fw_loader::stage::Reset* resetStage() { return &m_resetStage; }
    // CONSTANT covers the pointer only; the counts behind it change and have notify signals of
    // their own.
    fw_loader::Progress* progress() { return &m_progress; }

    void progressSize(qint64 size) override;
    void progressStep(qint64 step) override;
    void created() override;
    void canceled() override;
    void errorOccured(QString const& text) override;
    void fileNameUpdated(QString const& name) override;

signals:
    void update();
    void idle();
    void copyFile(QUrl url);
    void downloadFile();
    void uploadFile(QUrl url);
    void resetReceiver();
    void progressCancel();
    void fileNameChanged();
    void error(QString v);
    void resetReceiverOccured();

private:
    // What the wizard is doing now.
    enum class Operation { None = 0, Choosing = 1, Downloading = 2, Uploading = 3 };

    void finishOperation();

    // Held by reference and not owned, so it must outlive this object.
    data::tools::IFwLoader& m_data;
    // Bindings read the name again only on fileNameChanged, so a change here has to be followed by
    // that signal.
    QString m_fileName;
    fw_loader::stage::Download m_downloadStage;
    fw_loader::stage::Upload m_uploadStage;
    fw_loader::stage::Reset m_resetStage;
    fw_loader::Progress m_progress;
    Operation m_operation = Operation::None;
};

} // namespace razero::model::tools
