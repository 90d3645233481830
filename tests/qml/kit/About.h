#pragma once

#include "kit/RecordingList.h"

#include <QObject>
#include <QString>

namespace kit {

// What the program tells about itself: `version`, `date` and the protocol
// list (roles "name", "selected").
class About : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString version MEMBER version NOTIFY versionChanged)
    Q_PROPERTY(QString date MEMBER date NOTIFY dateChanged)
    Q_PROPERTY(kit::RecordingList* protocols READ protocols CONSTANT)
    Q_PROPERTY(bool terminalMode MEMBER terminalMode NOTIFY terminalModeChanged)

public:
    explicit About(QObject* parent = nullptr);

    QString version;
    QString date;
    bool terminalMode = false;

    RecordingList* protocols() { return &protocols_; }

    // Version 4.1 of 12.12.2026, both protocols unselected.
    void restore();

signals:
    void versionChanged();
    void dateChanged();
    void terminalModeChanged();

private:
    RecordingList protocols_;
};

} // namespace kit
