#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class QSettings;

namespace settings {

// The one INI file every setting value is kept in. It holds credentials, so
// it is created, and kept, readable and writable by its owner only.
// Values are written to the file when the event loop gets to it, on sync()
// and when the storage is destroyed.
class Storage
{
public:
    // The per-user file of the organisation "Veltrana" and the program
    // "ViziziZIDU".
    static QString defaultPath();

    explicit Storage(QString filePath = defaultPath());
    ~Storage();

    Storage(Storage const&) = delete;
    Storage& operator=(Storage const&) = delete;

    // The key of name within group.
    static QString key(QString const& group, QString const& name);

    QString const& filePath() const;

    bool contains(QString const& key) const;
    QVariant value(QString const& key) const;
    void setValue(QString const& key, QVariant const& value);

    // Every key below group, relative to it.
    QVariantMap values(QString const& group) const;
    // Writes every key of values below group.
    void setValues(QString const& group, QVariantMap const& values);
    // Removes a key, or a group with everything below it.
    void remove(QString const& key);

    void sync();

private:
    void keepPrivate() const;
    void protect() const;

    QString const path_;
    std::unique_ptr<QSettings> settings_;
};

} // namespace settings
