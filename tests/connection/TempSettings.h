#pragma once

#include "settings/Collection.h"

#include <QTemporaryDir>

#include <memory>

namespace test {

// A settings collection over a throw-away file; reopen() reads it anew, as
// the next run of the program would.
class TempSettings
{
public:
    TempSettings()
        : m_collection(std::make_unique<settings::Collection>(path()))
    {
    }

    settings::IConnection& connection() { return m_collection->connection(); }
    settings::IConnection* operator->() { return &connection(); }

    void reopen()
    {
        m_collection->sync();
        m_collection = std::make_unique<settings::Collection>(path());
    }

private:
    QString path() const { return m_dir.filePath(QStringLiteral("settings.ini")); }

    QTemporaryDir m_dir;
    std::unique_ptr<settings::Collection> m_collection;
};

} // namespace test
