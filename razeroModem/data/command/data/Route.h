#pragma once

#include "razeroModem/data/IRoute.h"
#include "razeroModem/data/command/data/Group.h"

#include <memory>

namespace razero_modem::data::command::data {

namespace route {
class Rx;
class Tx;
}

// Routing of the modem's data ("route").
class Route final : public Group, public IRoute
{
public:
    Route(IHelper& helper, IChanges& changes);
    ~Route() override;

    // Only "rx" and "tx" are taken; other keys are ignored without a message.
    void setValue(QByteArrayView param, QLatin1String value) override;
    void clear();

    receiver::data::control::IEnum& rx() const override;
    receiver::data::control::IEnum& tx() const override;
    void setRx(qsizetype index) override;
    void setTx(qsizetype index) override;

private:
    std::unique_ptr<route::Rx> const m_rx;
    std::unique_ptr<route::Tx> const m_tx;
};

} // namespace razero_modem::data::command::data
