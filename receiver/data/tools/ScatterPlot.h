#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/IMessage.h"
#include "receiver/data/control/MessageByTimer.h"
#include "receiver/data/tools/IScatterPlot.h"
#include "receiver/data/tools/scatter_plot/Format.h"

#include <memory>

namespace receiver::data::tools {

// Polls the receiver for its position once a second while started and keeps
// the last fix. Response is the GGA reader (a message::IResponse that gives
// the last Plane and Height records), Cmd the position command descriptor.
template<typename Response, typename Cmd>
class ScatterPlot : public IScatterPlot
{
public:
    using Formatter = typename control::MessageByTimer<Cmd, 1000>::Formatter;

    ScatterPlot(receiver::Signals& hub, Formatter const& formatter)
        : m_msg(std::make_unique<control::MessageByTimer<Cmd, 1000>>(hub, m_response, formatter))
        , m_format(std::make_unique<scatter_plot::Format>())
    {}

    control::IMessage& msg() override { return *m_msg; }
    scatter_plot::Plane plane() const override { return m_response.plane(); }
    scatter_plot::Height height() const override { return m_response.height(); }
    scatter_plot::IFormat& format() override { return *m_format; }

private:
    Response m_response;
    std::unique_ptr<control::IMessage> m_msg;
    std::unique_ptr<scatter_plot::IFormat> m_format;
};

} // namespace receiver::data::tools
