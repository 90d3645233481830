#pragma once

#include "nmea/protocol/parser/message/gpgga/Response.h"
#include "nmea/protocol/parser/message/gpgst/Response.h"
#include "nmea/protocol/parser/message/gpvtg/Response.h"
#include "nmea/protocol/parser/message/gpzda/Response.h"
#include "nmea/protocol/parser/message/gsa/Data.h"
#include "receiver/Signals.h"

#include <QObject>

#include <functional>

namespace nmea::data {

// The navigation solution as a device sends it on its own: GGA, GSA, GST,
// VTG and ZDA sentences of any talker, read from the hub while started. It
// asks the device for nothing. The GSA sentences of one epoch (one per
// satellite system) count together: they are summed up when a sentence of
// another kind follows them. The hub's disconnected() stops it like stop().
class Meas : public QObject
{
public:
    using Changed = std::function<void()>;

    explicit Meas(receiver::Signals& hub);
    ~Meas() override;

    // Called after every sentence that changed a text.
    void setChanged(Changed changed) { m_changed = std::move(changed); }

    void start();
    void stop();
    // Empties the values; the titles stay.
    void clear();
    // Sets the titles again, in the current language.
    void retranslate();

    bool running() const { return static_cast<bool>(m_subscription); }

    protocol::parser::message::gpgga::Response& gga() { return m_gga; }
    protocol::parser::message::gsa::Data& gsa() { return m_gsa; }
    protocol::parser::message::gpgst::Response& gst() { return m_gst; }
    protocol::parser::message::gpvtg::Response& vtg() { return m_vtg; }
    protocol::parser::message::gpzda::Response& zda() { return m_zda; }

private:
    void responsed(QByteArray const& body, QByteArray const& prefix);
    void notify();

    receiver::Signals& m_hub;
    protocol::parser::message::gpgga::Response m_gga;
    protocol::parser::message::gsa::Data m_gsa;
    protocol::parser::message::gpgst::Response m_gst;
    protocol::parser::message::gpvtg::Response m_vtg;
    protocol::parser::message::gpzda::Response m_zda;
    // GSA sentences came since the last summing up.
    bool m_gsaPending = false;
    Changed m_changed;
    QMetaObject::Connection m_subscription;
};

} // namespace nmea::data
