#pragma once

#include "receiver/IProtocol.h"
#include "receiver/Signals.h"
#include "receiver/protocol/Collector.h"
#include "receiver/protocol/Core.h"

#include <QObject>

namespace nmea::protocol {

// Listens to whatever a device sends and hands every NMEA sentence in it to
// the hub as responsed(body, address), from the event loop, in stream order.
// It never sends anything: there is nothing to confirm, and no request.
class Passive : public QObject, public receiver::IProtocol
{
    Q_OBJECT

public:
    explicit Passive(receiver::Signals& hub);
    ~Passive() override;

    void confirm(authorization_t authorization) override;
    void setDownloadMode(bool value) override;

private:
    void responsedRawData(QByteArray const& bytes);
    void deliver();

    receiver::Signals& m_hub;
    receiver::protocol::Collector m_results;
    receiver::protocol::Core m_nmea;
};

} // namespace nmea::protocol
