#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace razero::model::tools::fw_loader::stage {

// Step 1 of the firmware loader: choosing the image file.
class Download : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList nameFilters READ nameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(QString info READ info NOTIFY infoChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY completeChanged)

public:
    Download();

    QStringList nameFilters() const;
    QString info() const;
    bool complete() const { return m_complete; }
    // Announced on every call, also with the same value.
    void setComplete(bool complete);

signals:
    void update();
    void infoChanged();
    void nameFiltersChanged();
    void completeChanged();

private:
    bool m_complete = false;
};

} // namespace razero::model::tools::fw_loader::stage
