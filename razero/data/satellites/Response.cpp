/*
 * Parses an SA6 message into satellites and answers questions about them by list index or by
 * system. parse() empties the old data, checks the ids and the field count, and has setSats() put
 * the satellites into one list per system, from which setItems() builds the flat list. The counts
 * per system come from m_bySystem and the answers by index from m_items, so the two must be filled
 * and cleared together.
 */
#include "razero/data/satellites/Response.h"

#include "razero/data/satellites/Error.h"
#include "utils/Format.h"
#include "utils/Items.h"
#include "utils/View.h"

#include <QDebug>
#include <QObject>

#include <algorithm>

namespace razero::data::satellites {

namespace {

using System = utils::satellites::System;

// Sets the order of the groups in the flat list. A system left out here would still be counted by
// countInSystem() but would not reach m_items.
constexpr System systems[] = {System::Gps,  System::Glonass, System::Galileo, System::BeiDou,
                              System::Qzss, System::Sbas,    System::Irnss,   System::Unknown};

QString const used = QStringLiteral("U");

// A field that does not read as a number counts as 0 and does not reject the message.
qint64 integer(QByteArrayView field)
{
    return utils::Format::toInt(field).value_or(0);
}

} // namespace

Response::Response()
    : Response(false)
{
}

Response::Response(bool quiet)
    : m_error(std::make_unique<Error>(quiet))
{
    for (System const system : systems)
        m_bySystem.insert(system, {});
}

Response::~Response() = default;

void Response::clear()
{
    m_items.clear();
    for (auto& list : m_bySystem)
        list.clear();
}

void Response::parse(QByteArray const& body)
{
    clear();
    QList<QByteArrayView> const fields = getFields(body);
    // checkIds() has to come first: it makes sure that field 2 exists before checkTotalSats()
    // reads it.
    std::optional<qint64> const total = checkIds(fields) ? checkTotalSats(fields) : std::nullopt;
    if (!total) {
        m_error->debug(body);
        return;
    }
    setSats(fields, *total);
    setItems();
}

QList<QByteArrayView> Response::getFields(QByteArrayView body)
{
    return utils::View::split(body, ',');
}

bool Response::checkIds(QList<QByteArrayView> const& fields)
{
    return fields.size() > 2 && fields.at(0) == QByteArrayView("MSG") && fields.at(1) == QByteArrayView("SA6");
}

std::optional<qint64> Response::checkTotalSats(QList<QByteArrayView> const& fields)
{
    std::optional<qint64> const total = utils::Format::toInt(fields.at(2));
    // The count must match exactly, since setSats() indexes without bounds checks: 2 satellites
    // need 2 * 10 + 3 = 23 fields, and 0 satellites need 3.
    if (!total || *total < 0 || *total * groupSize + 3 != fields.size())
        return std::nullopt;
    return total;
}

void Response::setSats(QList<QByteArrayView> const& fields, qint64 count)
{
    for (qint64 s = 0; s < count; ++s) {
        // The satellite with s = 1 starts at field 13: azimuth is 14, elevation 15, the SNR values
        // 16 to 21 and the status 22.
        qsizetype const first = 3 + s * groupSize;
        QByteArrayView const numberField = fields.at(first);
        bool isNumber = false;
        uint const unsignedNumber = numberField.toUInt(&isNumber);
        // A number that cannot be read leaves the system Unknown; the satellite is kept in that
        // group, not dropped.
        System system = System::Unknown;
        if (isNumber)
            system = Item::systemOf(unsignedNumber);
        else
            qDebug() << "satellite number is not a number:" << numberField;
        std::array<qint64, snrCount> snr{};
        for (int n = 0; n < snrCount; ++n)
            snr[n] = integer(fields.at(first + 3 + n));
        Item item(system, integer(numberField), integer(fields.at(first + 1)), integer(fields.at(first + 2)),
                  QString::fromLatin1(fields.at(first + 9)), snr);
        m_bySystem[system].append(item);
    }
}

void Response::setItems()
{
    for (System const system : systems) {
        QList<Item>& list = m_bySystem[system];
        // Item has already taken off the system's offset, so this sorts by the number within the
        // system.
        std::sort(list.begin(), list.end(), [](Item const& a, Item const& b) { return a.number < b.number; });
        m_items.append(list);
    }
}

// The pointer leads into m_items and holds only until the next clear() or parse(). A bad index
// gives null, which the callers turn into 0 or Unknown.
Item const* Response::item(qint64 index) const
{
    if (index >= 0 && index < m_items.size())
        return &m_items.at(index);
    qDebug() << "no satellite" << index << "in a list of" << m_items.size();
    return nullptr;
}

qint64 Response::count() const
{
    return m_items.size();
}

IData::System Response::system(qint64 index) const
{
    Item const* sat = item(index);
    return sat ? sat->system : System::Unknown;
}

qint64 Response::countInSystem(System system) const
{
    // value() gives an empty list for a missing system, where operator[] would need to insert one.
    return m_bySystem.value(system).size();
}

qint64 Response::usesInSystem(System system) const
{
    QList<Item> const list = m_bySystem.value(system);
    return std::count_if(list.cbegin(), list.cend(), [](Item const& sat) { return sat.status == used; });
}

QString Response::number(qint64 index) const
{
    Item const* sat = item(index);
    return QString::number(sat ? sat->number : 0);
}

QString Response::azimuth(qint64 index) const
{
    Item const* sat = item(index);
    return QString::number(sat ? sat->azimuth : 0);
}

QString Response::elevation(qint64 index) const
{
    Item const* sat = item(index);
    return QString::number(sat ? sat->elevation : 0);
}

QString Response::status(qint64 index) const
{
    return utils::Items::value(index, m_items, &Item::status);
}

QString Response::statusDesc(QString const& status) const
{
    if (status == used)
        return QObject::tr("Satellite is used to calculate the position");
    if (status == QLatin1String("_"))
        return QObject::tr("Satellite is NOT used to calculate the position");
    if (status == QLatin1String("S"))
        return QObject::tr("Low signal-to-noise ratio");
    if (status == QLatin1String("E"))
        return QObject::tr("Ephemeris is not available");
    return QObject::tr("Undescribed status");
}

bool Response::visibleByStatus(qint64 index) const
{
    // Checks the range itself instead of calling item(), so a bad index gives false without a
    // debug line.
    return index >= 0 && index < m_items.size() && m_items.at(index).status == used;
}

QString Response::snrAbbr(System system, SnrNum snr) const
{
    return m_abbr.label(system, snr);
}

// The system comes from the caller and only decides how a zero is shown; the value itself depends
// on index and column.
QString Response::snrValue(qint64 index, System system, SnrNum snr) const
{
    // Must precede the array access below, which does not check its index.
    if (snr < Snr0 || snr > Snr5) {
        qDebug() << "no SNR column" << int(snr);
        return {};
    }
    Item const* sat = item(index);
    qint64 const value = sat ? sat->snr[snr] : 0;
    if (value != 0)
        return QString::number(value);
    // GLONASS shows a zero in its last column.
    return system == System::Glonass && snr == Snr5 ? QStringLiteral("0") : QString();
}

} // namespace razero::data::satellites
