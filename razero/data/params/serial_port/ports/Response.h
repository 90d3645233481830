#pragma once

#include "razero/data/params/serial_port/ports/IData.h"
#include "receiver/data/control/complex/IResponse.h"

#include <QByteArray>
#include <QByteArrayList>

namespace razero::data::params::serial_port::ports {

// Every non-empty line of the answer, unchanged. A parse adds to the list;
// the read empties it when it starts.
class Response : public receiver::data::control::complex::IResponse, public IData
{
public:
    void parse(QByteArray const& body) override;
    void clear() override;
    bool final() override { return true; }

    qint64 count() const override;
    QByteArray info(qint64 index) const override;

private:
    QByteArrayList m_lines;
};

} // namespace razero::data::params::serial_port::ports
