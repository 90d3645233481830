#pragma once

#include "razeroModem/data/ILed.h"
#include "razeroModem/data/command/data/Group.h"

#include <memory>

namespace razero_modem::data::command::data {

namespace led {
class Status;
}

// The status LED ("led").
class Led final : public Group, public ILed
{
public:
    Led(IHelper& helper, IChanges& changes);
    ~Led() override;

    // Only "status" is taken; other keys are ignored without a message.
    void setValue(QByteArrayView param, QLatin1String value) override;
    void clear();

    receiver::data::control::IEnum& status() const override;
    void setStatus(qsizetype index) override;

private:
    std::unique_ptr<led::Status> const m_status;
};

} // namespace razero_modem::data::command::data
