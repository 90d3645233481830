#pragma once

#include "receiver/data/control/message/IResponse.h"
#include "receiver/data/tools/scatter_plot/Height.h"
#include "receiver/data/tools/scatter_plot/Plane.h"

namespace razero::data::tools::scatter_plot {

// Reads GGA sentences into the plan and height records of the scatter plot.
class Response : public receiver::data::control::message::IResponse
{
public:
    Response() = default;

    void init() override {}
    void idle() override {}
    void clear() override {}
    // A body that cannot be read leaves both records invalid.
    void parse(QByteArray const& body) override;

    receiver::data::tools::scatter_plot::Plane plane() const { return m_plane; }
    receiver::data::tools::scatter_plot::Height height() const { return m_height; }

private:
    receiver::data::tools::scatter_plot::Plane m_plane;
    receiver::data::tools::scatter_plot::Height m_height;
};

} // namespace razero::data::tools::scatter_plot
