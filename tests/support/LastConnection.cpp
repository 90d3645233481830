/*
 * Points settings at a local test port, either in a connection tree the caller holds or, by way of
 * that same function, in the settings file under a configuration folder.
 */
#include "support/LastConnection.h"

#include "settings/Collection.h"

namespace support {

void pointLastConnectionAt(settings::IConnection& connection, quint16 port)
{
    connection.source().lastConnection().setValue(settings::connection::ISource::Network);
    connection.source().confirmedConnection().setValue(settings::connection::ISource::SerialPort);
    auto& network = connection.port().network().lastConnection();
    network.tcp().host().setValue(QStringLiteral("127.0.0.1"));
    network.tcp().port().setValue(QString::number(port));
    connection.port().proxy().lastConnection().enabled().setValue(false);
}

void pointProgramAt(QString const& configHome, quint16 port, int lastProtocol)
{
    // ProgramFolder::settingsPath() spells out the same path, so the two must change together.
    settings::Collection collection(configHome + QStringLiteral("/Veltrana/ViziziZIDU.ini"));
    auto& connection = collection.connection();
    pointLastConnectionAt(connection, port);
    connection.receiverProtocol().protocols().setValue({0, 1});
    // lastProtocol is expected to be 0 or 1, the values allowed above.
    connection.receiverProtocol().last().setValue(lastProtocol);
    collection.sync();
}

} // namespace support
