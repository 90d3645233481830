#pragma once

#include "razero/data/params/tcp/ports/IData.h"
#include "razero/data/params/tcp/ports/Info.h"
#include "receiver/data/control/complex/IResponse.h"

#include <QByteArray>
#include <QList>

namespace razero::data::params::tcp::ports {

// The TCP port lines, renewed at every poll: a line equal to the one before
// keeps its row; a different number of lines rebuilds the list.
class Response : public receiver::data::control::complex::IResponse, public IData
{
public:
    void parse(QByteArray const& body) override;
    void clear() override;
    bool final() override { return true; }

    qint64 count() const override;
    bool active(qint64 index) const override;
    QByteArray unparsed(qint64 index) const override;

private:
    QList<Info> m_ports;
};

} // namespace razero::data::params::tcp::ports
