/*
 * Keeps copies of the terminal options and carries changes both ways between them and the
 * settings. A setter changes the copy and raises its signal, and the slot connected to that signal
 * stores the copy. The update signal runs the same setters with the stored values.
 */
#include "settings/model/terminal/Config.h"

namespace settings::model::terminal {

// The copies are filled before the signals are connected, so construction writes nothing back.
Config::Config(settings::terminal::IConfig& settings)
    : settings_(settings)
    , autoSendRecentCommand_(settings.autoSendRecentCommand().value())
    , commandToUpperCase_(settings.commandToUpperCase().value())
    , bufferSize_(settings.bufferSize().value())
{
    connect(this, &Config::autoSendRecentCommandChanged, this,
            [this] { settings_.autoSendRecentCommand().setValue(autoSendRecentCommand_); });
    connect(this, &Config::commandToUpperCaseChanged, this,
            [this] { settings_.commandToUpperCase().setValue(commandToUpperCase_); });
    // Going through the setters raises a change signal only for a switch that differs.
    connect(this, &Config::update, this, [this] {
        setAutoSendRecentCommand(settings_.autoSendRecentCommand().value());
        setCommandToUpperCase(settings_.commandToUpperCase().value());
    });
}

bool Config::autoSendRecentCommand() const
{
    return autoSendRecentCommand_;
}

void Config::setAutoSendRecentCommand(bool value)
{
    if (value == autoSendRecentCommand_)
        return;
    autoSendRecentCommand_ = value;
    emit autoSendRecentCommandChanged();
}

bool Config::commandToUpperCase() const
{
    return commandToUpperCase_;
}

void Config::setCommandToUpperCase(bool value)
{
    if (value == commandToUpperCase_)
        return;
    commandToUpperCase_ = value;
    emit commandToUpperCaseChanged();
}

int Config::bufferSize() const
{
    return bufferSize_;
}

} // namespace settings::model::terminal
