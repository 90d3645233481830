/*
 * Wraps one QSettings object on an INI file and surrounds its writes with permission handling.
 * Before a change is queued, a missing file is created private; after a sync the permissions are
 * set again. Reads go straight to QSettings, so they also see changes not yet written.
 */
#include "settings/Storage.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace settings {

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the file empty and private before anything is written to it, so
// that no credential ever lies in a file others may read.
void createPrivate(QString const& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // An existing file is left untouched. NewOnly makes the open fail if the file appears after
    // the check, so its content is never truncated.
    if (!file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        qDebug() << "settings: cannot create" << path << file.errorString();
}

} // namespace

QString Storage::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Veltrana/ViziziZIDU.ini");
}

Storage::Storage(QString filePath)
    : path_(std::move(filePath))
{
    // Both steps come before QSettings gets the path. The first covers a missing file, the second
    // an existing one with wider permissions.
    createPrivate(path_);
    protect();
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
}

Storage::~Storage()
{
    // Syncing here, while settings_ is still alive, lets a write error be reported and the
    // permissions be set after the last write.
    sync();
}

QString Storage::key(QString const& group, QString const& name)
{
    return group + QLatin1Char('/') + name;
}

QString const& Storage::filePath() const
{
    return path_;
}

bool Storage::contains(QString const& key) const
{
    return settings_->contains(key);
}

QVariant Storage::value(QString const& key) const
{
    return settings_->value(key);
}

void Storage::setValue(QString const& key, QVariant const& value)
{
    keepPrivate();
    settings_->setValue(key, value);
}

QVariantMap Storage::values(QString const& group) const
{
    QVariantMap result;
    // Until endGroup() QSettings puts the group before every key, so the keys listed are relative
    // and a full key would miss. Group "a" with "a/b/c" stored yields "b/c".
    settings_->beginGroup(group);
    for (QString const& key : settings_->allKeys())
        result.insert(key, settings_->value(key));
    settings_->endGroup();
    return result;
}

void Storage::setValues(QString const& group, QVariantMap const& values)
{
    keepPrivate();
    settings_->beginGroup(group);
    // Keys already in the group but absent from values stay stored; call remove() first to replace
    // the whole group.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings_->setValue(it.key(), it.value());
    settings_->endGroup();
}

void Storage::remove(QString const& key)
{
    keepPrivate();
    // An empty key makes QSettings remove every setting, since no group is open here.
    settings_->remove(key);
}

void Storage::sync()
{
    settings_->sync();
    if (settings_->status() != QSettings::NoError)
        qDebug() << "settings: cannot write" << path_;
    // Writing can replace the file, so the restriction is applied after it, even when the write
    // failed.
    protect();
}

void Storage::keepPrivate() const
{
    // A file removed behind our back would be written anew with the default
    // permissions; it is created private first.
    if (!QFile::exists(path_)) {
        createPrivate(path_);
        protect();
    }
}

void Storage::protect() const
{
    if (QFile::exists(path_) && !QFile::setPermissions(path_, ownerOnly))
        qDebug() << "settings: cannot restrict the permissions of" << path_;
}

} // namespace settings
