#pragma once

#include <QObject>
#include <QString>

namespace razero::model::tools::fw_loader::stage {

// Step 2 of the firmware loader: copying the image onto the receiver's drive.
class Upload : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fileSize READ fileSize NOTIFY fileSizeChanged)
    Q_PROPERTY(QString info READ info NOTIFY infoChanged)

public:
    Upload();

    QString fileSize() const { return m_fileSize; }
    // Announced on every call, also with the same text.
    void setFileSize(QString const& size);
    QString info() const;

signals:
    void update();
    void infoChanged();
    void fileSizeChanged();

private:
    QString m_fileSize;
};

} // namespace razero::model::tools::fw_loader::stage
