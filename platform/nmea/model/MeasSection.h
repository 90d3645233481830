#pragma once

#include "nmea/model/Meas.h"
#include "receiver/model/control/ExpandedObject.h"

namespace nmea::model {

// The collapsible measurements section: it opens as it was left, and its
// paging (`update`, `idle`) and clear() reach the measurements it shows.
class MeasSection : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(nmea::model::Meas* meas READ meas CONSTANT)

public:
    MeasSection(settings::ui::IExpanded& expanded, Meas& meas)
        : ExpandedObject(expanded)
        , m_meas(meas)
    {
        connect(this, &MeasSection::update, &m_meas, &Meas::update);
        connect(this, &MeasSection::idle, &m_meas, &Meas::idle);
    }

    Meas* meas() { return &m_meas; }

    Q_INVOKABLE void clear() { m_meas.clear(); }

signals:
    void update();
    void idle();

private:
    Meas& m_meas;
};

} // namespace nmea::model
