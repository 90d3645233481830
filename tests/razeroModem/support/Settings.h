#pragma once

#include "settings/Collection.h"

#include <QTemporaryDir>

namespace support {

// The real settings in a throw-away file.
class Settings
{
public:
    Settings()
        : m_collection(m_dir.filePath(QStringLiteral("settings.ini")))
    {
    }

    settings::Collection& collection() { return m_collection; }
    settings::connection::IReceiverProtocol& protocol()
    {
        return m_collection.connection().receiverProtocol();
    }
    // The device the detection confirmed last.
    void confirmed(settings::connection::IReceiverProtocol::enum_t value)
    {
        protocol().last().setValue(value);
    }

private:
    QTemporaryDir m_dir;
    settings::Collection m_collection;
};

} // namespace support
