/*
 * Backs the settings object that views meet in tests. It hands out its member sub-models, answers
 * the family queries by comparing one string, and passes its own connected and disconnected
 * signals on to the tool bar while logging them.
 */
#include "kit/SettingsModel.h"

namespace kit {

SettingsModel::SettingsModel(QObject* parent)
    : RecordingModel(parent)
{
    // Slots run in the order they were connected, so the tool bar has already reacted when the
    // signal is recorded below.
    connect(this, &SettingsModel::connected, &mainToolbar_, &MainToolbar::connected);
    connect(this, &SettingsModel::disconnected, &mainToolbar_, &MainToolbar::disconnected);
    connect(this, &SettingsModel::connected, this, [this] { record(QStringLiteral("connected")); });
    connect(this, &SettingsModel::disconnected, this, [this] { record(QStringLiteral("disconnected")); });
}

MainToolbar* SettingsModel::mainToolbar()
{
    return &mainToolbar_;
}

RecordingModel* SettingsModel::terminal()
{
    return &terminal_;
}

Pages* SettingsModel::pages()
{
    return &pages_;
}

bool SettingsModel::isRazero() const
{
    return family_ == QLatin1String("razero");
}

bool SettingsModel::isRazeroModem() const
{
    return family_ == QLatin1String("razeroModem");
}

bool SettingsModel::isJevano() const
{
    return family_ == QLatin1String("jevano");
}

bool SettingsModel::isZavo() const
{
    return family_ == QLatin1String("zavo");
}

void SettingsModel::reset()
{
    mainToolbar_.reset();
    terminal_.clearCalls();
    appWnd_.restore();
    language_.restore();
    about_.restore();
    if (!family_.isEmpty()) {
        family_.clear();
        emit familyChanged();
    }
    if (satSystems_.isValid()) {
        satSystems_.clear();
        emit satSystemsChanged();
    }
    // Comes last, so that anything handlers of the two change signals record here is dropped as
    // well.
    clearCalls();
}

} // namespace kit
