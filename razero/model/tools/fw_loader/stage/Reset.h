#pragma once

#include <QObject>
#include <QString>

namespace razero::model::tools::fw_loader::stage {

// Step 3 of the firmware loader: rebooting the receiver to install the image.
class Reset : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString info READ info NOTIFY infoChanged)
    Q_PROPERTY(QString warn READ warn NOTIFY warnChanged)

public:
    Reset();

    QString info() const;
    QString warn() const;

signals:
    void update();
    void infoChanged();
    void warnChanged();
};

} // namespace razero::model::tools::fw_loader::stage
