#pragma once

#include "connection/model/port/Tcp.h"

namespace settings::connection::port {
class INetwork;
}

namespace connection::model::port {

// The device end point of the next new network connection.
class Network : public Tcp
{
    Q_OBJECT

public:
    explicit Network(settings::connection::port::INetwork& network, QObject* parent = nullptr);
};

} // namespace connection::model::port
