#include "support/LastConnection.h"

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

} // namespace support
