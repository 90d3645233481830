#pragma once

#include "razero/IData.h"
#include "receiver/Signals.h"
#include "settings/IConnection.h"

#include <memory>

namespace razero {

// The data root of a Razero receiver: one data object per feature group and
// the command scripts, all bound to the hub. Built once per run, it lives
// across connections; it sends nothing by itself.
class Data : public IData
{
public:
    // connection: the connection settings, which the file downloads need for
    // the receiver's network address.
    Data(receiver::Signals& hub, settings::IConnection& connection);
    ~Data() override;

    Data(Data const&) = delete;
    Data& operator=(Data const&) = delete;

    data::IInfo& info() override;
    data::IMeas& meas() override;
    data::IFiles& files() override;
    data::IParams& params() override;
    data::IPorts& ports() override;
    data::ISatellites& satellites() override;
    data::ITools& tools() override;
    utils::data::IScripts& scripts() override;

private:
    // Built in this order, destroyed in the reverse one: scripts first,
    // information last.
    std::unique_ptr<data::IInfo> const m_info;
    std::unique_ptr<data::IMeas> const m_meas;
    std::unique_ptr<data::IFiles> const m_files;
    std::unique_ptr<data::IParams> const m_params;
    std::unique_ptr<data::IPorts> const m_ports;
    std::unique_ptr<data::ISatellites> const m_satellites;
    std::unique_ptr<data::ITools> const m_tools;
    std::unique_ptr<utils::data::IScripts> const m_scripts;
};

} // namespace razero
