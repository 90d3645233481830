#pragma once

#include "settings/Collection.h"
#include "support/LastConnection.h"

#include <QProcessEnvironment>
#include <QString>

// The program as the benchmarks start it: throw-away settings of its own
// whose last connection is the benchmark's scripted receiver.
namespace bench::process {

// The settings under configHome (the program's XDG_CONFIG_HOME) open the
// receiver at port on 127.0.0.1, Razero receivers and modems searched for,
// a receiver found last.
inline void pointSettingsAt(QString const& configHome, quint16 port)
{
    settings::Collection collection(configHome + "/Veltrana/ViziziZIDU.ini");
    support::pointLastConnectionAt(collection.connection(), port);
    collection.connection().receiverProtocol().protocols().setValue({0, 1});
    collection.connection().receiverProtocol().last().setValue(0);
    collection.sync();
}

// This process's environment with the settings under configHome.
inline QProcessEnvironment environment(QString const& configHome)
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configHome);
    return env;
}

} // namespace bench::process
