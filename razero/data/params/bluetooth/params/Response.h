#pragma once

#include "receiver/data/control/complex/IResponse.h"

#include <QString>

namespace razero::data::params::bluetooth::params {

// Mode, name, PIN and MAC address from line 0 of the Bluetooth state answer.
// An answer without five fields there changes nothing.
class Response : public receiver::data::control::complex::IResponse
{
public:
    void parse(QByteArray const& body) override;
    void clear() override;
    bool final() override { return true; }
    // Whether an answer came since the last clear().
    bool answered() const { return m_answered; }

    bool mode() const { return m_mode; }
    QString const& name() const { return m_name; }
    QString const& pin() const { return m_pin; }
    QString const& mac() const { return m_mac; }

private:
    bool m_answered = false;
    bool m_mode = false;
    QString m_name;
    QString m_pin;
    QString m_mac;
};

} // namespace razero::data::params::bluetooth::params
