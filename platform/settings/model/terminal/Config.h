#pragma once

#include "settings/terminal/IConfig.h"

#include <QObject>

namespace settings::model::terminal {

// The terminal options. The two switches are stored on every change;
// bufferSize, the most characters the output keeps, is read once.
class Config : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool autoSendRecentCommand READ autoSendRecentCommand WRITE setAutoSendRecentCommand NOTIFY
                   autoSendRecentCommandChanged)
    Q_PROPERTY(bool commandToUpperCase READ commandToUpperCase WRITE setCommandToUpperCase NOTIFY
                   commandToUpperCaseChanged)
    Q_PROPERTY(int bufferSize READ bufferSize CONSTANT)

public:
    explicit Config(settings::terminal::IConfig& settings);

    bool autoSendRecentCommand() const;
    void setAutoSendRecentCommand(bool value);
    bool commandToUpperCase() const;
    void setCommandToUpperCase(bool value);
    int bufferSize() const;

signals:
    void autoSendRecentCommandChanged();
    void commandToUpperCaseChanged();
    // The two switches are read again from the settings.
    void update();

private:
    settings::terminal::IConfig& settings_;
    bool autoSendRecentCommand_;
    bool commandToUpperCase_;
    int const bufferSize_;
};

} // namespace settings::model::terminal
