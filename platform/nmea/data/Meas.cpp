/*
 * Passes each sentence from the hub to the parser of its kind and then calls the change callback.
 * The stored connection doubles as the running flag, so a second start() does not subscribe twice.
 * GSA sentences are only collected, and m_gsaPending marks them until another kind arrives.
 */
#include "nmea/data/Meas.h"

namespace nmea::data {

Meas::Meas(receiver::Signals& hub)
    : m_hub(hub)
{
    retranslate();
    connect(&m_hub, &receiver::Signals::disconnected, this, &Meas::stop);
}

Meas::~Meas()
{
    stop();
}

void Meas::start()
{
    retranslate();
    if (!m_subscription)
        m_subscription = connect(&m_hub, &receiver::Signals::responsed, this, &Meas::responsed);
}

void Meas::stop()
{
    if (m_subscription) {
        disconnect(m_subscription);
        m_subscription = {};
    }
}

void Meas::clear()
{
    m_gga.idle();
    m_gst.idle();
    m_vtg.idle();
    m_zda.idle();
    m_gsa.clear(utils::data::control::IString::Value);
    // Dropped with the values, so sentences from before the clearing are not summed up later.
    m_gsaPending = false;
    m_gsa.init();
    notify();
}

void Meas::retranslate()
{
    m_gga.init();
    m_gst.init();
    m_vtg.init();
    m_zda.init();
    // The GSA sentences collected so far stay.
    bool const pending = m_gsaPending;
    if (!pending)
        m_gsa.init();
    notify();
}

void Meas::responsed(QByteArray const& body, QByteArray const& prefix)
{
    if (prefix.size() != 5)
        return;
    // Two characters of talker, then three of kind: "GNGGA" gives "GGA".
    QByteArrayView const kind = QByteArrayView(prefix).sliced(2);
    if (kind == "GSA") {
        m_gsa.parse(body, prefix);
        m_gsaPending = true;
        return;
    }
    bool changed = false;
    // Any other kind closes the GSA group, even one not read here such as GSV.
    if (m_gsaPending) {
        m_gsa.update();
        m_gsaPending = false;
        changed = true;
    }
    if (kind == "GGA") {
        m_gga.parse(body);
        changed = true;
    } else if (kind == "GST") {
        m_gst.parse(body);
        changed = true;
    } else if (kind == "VTG") {
        m_vtg.parse(body);
        changed = true;
    } else if (kind == "ZDA") {
        m_zda.parse(body);
        changed = true;
    }
    if (changed)
        notify();
}

void Meas::notify()
{
    if (m_changed)
        m_changed();
}

} // namespace nmea::data
