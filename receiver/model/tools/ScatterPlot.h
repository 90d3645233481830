#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/tools/IScatterPlot.h"
#include "receiver/model/tools/scatter_plot/Height.h"
#include "receiver/model/tools/scatter_plot/Info.h"
#include "receiver/model/tools/scatter_plot/Plane.h"
#include "receiver/model/tools/scatter_plot/series_list/Helper.h"

#include <QObject>
#include <QString>

namespace receiver::model::tools {

// The scatter-plot tool: starts and stops the position stream and feeds each
// fix to the plan and the height graph; a click on a point selects the same
// fix in both graphs and fills the information model.
class ScatterPlot : public QObject, public data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(receiver::model::tools::scatter_plot::Plane* plane READ plane CONSTANT)
    Q_PROPERTY(receiver::model::tools::scatter_plot::Height* height READ height CONSTANT)
    Q_PROPERTY(receiver::model::tools::scatter_plot::Info* info READ info CONSTANT)

public:
    explicit ScatterPlot(data::tools::IScatterPlot& stream);
    ~ScatterPlot() override;

    bool active() const { return m_active; }
    scatter_plot::Plane* plane() { return &m_plane; }
    scatter_plot::Height* height() { return &m_height; }
    scatter_plot::Info* info() { return &m_info; }

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void start();
    void stop();
    void clear();
    void interruptByTime();
    void interruptedByTimeout();
    void activeChanged();

private slots:
    void onSelectByIndexOccured(bool sel, QString sol);

private:
    void setActive(bool value);

    data::tools::IScatterPlot& m_stream;
    bool m_active = false;
    scatter_plot::series_list::Helper const m_helper;
    scatter_plot::Plane m_plane;
    scatter_plot::Height m_height;
    scatter_plot::Info m_info;
};

} // namespace receiver::model::tools
