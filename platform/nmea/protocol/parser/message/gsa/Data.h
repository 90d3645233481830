#pragma once

#include "utils/data/control/String.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QSet>

namespace nmea::protocol::parser::message::gsa {

// Collects the GSA sentences of one period (a receiver sends one per
// satellite system) and turns them into the number of satellites used and the
// dilutions of precision.
class Data
{
    Q_DECLARE_TR_FUNCTIONS(nmea::protocol::parser::message::gsa::Data)

public:
    Data() = default;

    // Forgets what was collected and sets the titles; the values stay.
    void init();
    // Takes every answer on the hub and keeps the GSA sentences of any talker.
    void parse(QByteArray const& body, QByteArrayView prefix);
    // Turns what arrived since the last update into the texts; with nothing
    // collected the texts stay as they were.
    void update();
    // Empties the titles, the values or both of the four texts.
    void clear(utils::data::control::IString::Clear what);

    utils::data::control::IString& sats() { return m_sats; }
    utils::data::control::IString& pdop() { return m_pdop; }
    utils::data::control::IString& hdop() { return m_hdop; }
    utils::data::control::IString& vdop() { return m_vdop; }

private:
    void setTexts(QString const& sats, QString const& pdop, QString const& hdop, QString const& vdop);

    utils::data::control::String m_sats;
    utils::data::control::String m_pdop;
    utils::data::control::String m_hdop;
    utils::data::control::String m_vdop;

    // Since the last update: the satellites used, each as system and number,
    // and the latest dilutions.
    bool m_collected = false;
    QSet<QByteArray> m_used;
    QString m_lastPdop;
    QString m_lastHdop;
    QString m_lastVdop;
};

} // namespace nmea::protocol::parser::message::gsa
