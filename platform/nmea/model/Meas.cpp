/*
 * Ties the sentence data to the five groups shown: update starts the reading, idle stops it, and a
 * change in the data refreshes them all.
 */
#include "nmea/model/Meas.h"

namespace nmea::model {

Meas::Meas(receiver::Signals& hub)
    : m_data(hub)
    , m_position(m_data.gga())
    , m_rms(m_data.gst())
    , m_dop(m_data.gsa())
    , m_velocity(m_data.vtg())
    , m_clock(m_data.zda())
{
    m_data.setChanged([this] { refresh(); });
    connect(this, &Meas::update, this, [this] { m_data.start(); });
    connect(this, &Meas::idle, this, [this] { m_data.stop(); });
}

Meas::~Meas()
{
    // The callback holds this, so it is removed before the members are destroyed.
    m_data.setChanged({});
}

void Meas::clear()
{
    m_data.clear();
}

void Meas::retranslate()
{
    m_data.retranslate();
}

void Meas::refresh()
{
    for (meas::Group* group : std::initializer_list<meas::Group*>{&m_position, &m_rms, &m_dop, &m_velocity, &m_clock})
        group->refresh();
}

} // namespace nmea::model
