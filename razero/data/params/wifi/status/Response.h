#pragma once

#include "receiver/data/control/complex/IResponse.h"

#include <QString>

namespace razero::data::params::wifi::status {

// The Wi-Fi state: "OFF"; or "ON" and a line holding "NOT CONNECTED"; or
// "ON" and a "CONNECTED" line of at least 11 fields, field 3 the network,
// field 7 the signal strength and field 10 the IP address. Any other answer
// is not valid.
class Response : public receiver::data::control::complex::IResponse
{
public:
    void parse(QByteArray const& body) override;
    void clear() override;
    bool final() override { return true; }

    bool valid() const { return m_valid; }
    bool power() const { return m_power; }
    bool connected() const { return m_connected; }
    QString const& name() const { return m_name; }
    QString const& ip() const { return m_ip; }
    long long rssi() const { return m_rssi; }

private:
    bool m_valid = true;
    bool m_power = false;
    bool m_connected = false;
    QString m_name;
    QString m_ip;
    long long m_rssi = 0;
};

} // namespace razero::data::params::wifi::status
