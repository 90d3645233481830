#include "nmea/protocol/parser/message/gsa/Data.h"

#include "nmea/protocol/parser/message/Fields.h"
#include "utils/Format.h"

namespace nmea::protocol::parser::message::gsa {

namespace {

constexpr qsizetype firstSat = 3;
constexpr qsizetype satCount = 12;

QString dopText(std::optional<double> value)
{
    return value ? utils::Format::fromDouble(*value, 2) : QString();
}

} // namespace

void Data::init()
{
    m_collected = false;
    m_used.clear();
    setTexts(m_sats.value(), m_pdop.value(), m_hdop.value(), m_vdop.value());
}

void Data::parse(QByteArray const& body, QByteArrayView prefix)
{
    // Other answers pass by silently: the hub carries every answer here.
    if (prefix.size() != 5 || !prefix.endsWith("GSA"))
        return;
    // $GPGSA,mode,fix,12 satellite numbers,pdop,hdop,vdop[,system]*hh
    Fields const f(body, "GSA", 18);
    if (!f.ok())
        return;
    // Newer receivers name the system in a last field; older ones tell it by
    // the talker, or by the number range under the combined talker GN.
    QByteArray const system = f.count() > 18 && !f.at(18).isEmpty() ? f.at(18) : prefix.first(2).toByteArray();
    for (qsizetype i = firstSat; i < firstSat + satCount; ++i) {
        QByteArray const sat = f.at(i).trimmed();
        if (!sat.isEmpty())
            m_used.insert(system + ':' + sat);
    }
    m_lastPdop = dopText(f.number(15));
    m_lastHdop = dopText(f.number(16));
    m_lastVdop = dopText(f.number(17));
    m_collected = true;
}

void Data::update()
{
    if (!m_collected)
        return;
    setTexts(QString::number(m_used.size()), m_lastPdop, m_lastHdop, m_lastVdop);
    m_collected = false;
    m_used.clear();
}

void Data::clear(utils::data::control::IString::Clear what)
{
    for (auto* text : {&m_sats, &m_pdop, &m_hdop, &m_vdop})
        text->clear(what);
}

void Data::setTexts(QString const& sats, QString const& pdop, QString const& hdop, QString const& vdop)
{
    m_sats.set(QObject::tr("Satellites in solution"), sats);
    m_pdop.set(QObject::tr("PDOP"), pdop);
    m_hdop.set(QObject::tr("HDOP"), hdop);
    m_vdop.set(QObject::tr("VDOP"), vdop);
}

} // namespace nmea::protocol::parser::message::gsa
