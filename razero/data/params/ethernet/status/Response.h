#pragma once

#include "receiver/data/control/complex/IResponse.h"

#include <QString>

namespace razero::data::params::ethernet::status {

// The Ethernet state: "OFF" alone; or "ON" and a line holding
// "NOT CONNECTED"; or "ON" and a "CONNECTED" line of at least 3 fields, the
// third from the end the IP address. Any other answer is not valid.
class Response : public receiver::data::control::complex::IResponse
{
public:
    void parse(QByteArray const& body) override;
    void clear() override;
    bool final() override { return true; }

    bool valid() const { return m_valid; }
    bool power() const { return m_power; }
    bool connected() const { return m_connected; }
    QString const& ip() const { return m_ip; }

private:
    bool m_valid = true;
    bool m_power = false;
    bool m_connected = false;
    QString m_ip;
};

} // namespace razero::data::params::ethernet::status
