#pragma once

#include "receiver/data/control/complex/IResponse.h"

#include <QString>

namespace razero::data::params::bluetooth::status {

// The state text, field 0 of line 1 of the Bluetooth state answer. An answer
// of fewer than two lines keeps the last state.
class Response : public receiver::data::control::complex::IResponse
{
public:
    void parse(QByteArray const& body) override;
    void clear() override { m_state.clear(); }
    bool final() override { return true; }

    QString const& state() const { return m_state; }

private:
    QString m_state;
};

} // namespace razero::data::params::bluetooth::status
