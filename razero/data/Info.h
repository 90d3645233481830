#pragma once

#include "razero/data/IInfo.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data {

// The receiver information: four reads, each made once per request.
class Info : public IInfo
{
public:
    explicit Info(receiver::Signals& hub);
    ~Info() override;

    Info(Info const&) = delete;
    Info& operator=(Info const&) = delete;

    receiver::data::control::IStatic& port() override;
    info::IIds& ids() override;
    info::IVersion& version() override;
    info::IOptions& options() override;

private:
    // Built in this order, destroyed in the reverse one.
    std::unique_ptr<receiver::data::control::IStatic> const m_port;
    std::unique_ptr<info::IIds> const m_ids;
    std::unique_ptr<info::IVersion> const m_version;
    std::unique_ptr<info::IOptions> const m_options;
};

} // namespace razero::data
