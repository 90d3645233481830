/*
 * Turns satellite groups collected by m_data into list rows. A sentence goes through responsed(),
 * where a finished group either waits or reaches show(), which copies the satellites into m_rows,
 * the only source for data() and title(). Two things can hold a group back, a flick of the table
 * and the running m_showLater period; both leave m_stale set, and whichever ends last calls
 * show().
 */
#include "nmea/model/Satellites.h"

namespace nmea::model {

namespace {

QString number(std::optional<int> value)
{
    return value ? QString::number(*value) : QString();
}

} // namespace

Satellites::Satellites(receiver::Signals& hub, settings::ISatellites& settings)
    : List({{SystemText, "systemText"},
            {SystemImage, "systemImage"},
            {VisibleStatus, "visibleStatus"},
            {SatId, "satID"},
            {Elevation, "elevation"},
            {Azimuth, "azimuth"},
            {Snr, "snr"},
            {SystemColor, "systemColor"},
            {SystemVisible, "systemVisible"}})
    , m_helper(settings)
{
    connect(&hub, &receiver::Signals::responsed, this, &Satellites::responsed);
    connect(&hub, &receiver::Signals::disconnected, this, &Satellites::clear);
    connect(this, &Satellites::onStartScrolling, this, [this] { m_scrolling = true; });
    // The end of a flick shows waiting satellites at once, even inside a running period; show()
    // then starts the period anew.
    connect(this, &Satellites::onStopScrolling, this, [this] {
        m_scrolling = false;
        if (m_stale)
            show();
    });
    m_showLater.setSingleShot(true);
    m_showLater.setInterval(showPeriod);
    // When the period ends during a flick, m_stale stays set and the stop handler above does the
    // showing. Without newer satellites nothing happens and the timer stays stopped, so the next
    // group is shown on arrival.
    connect(&m_showLater, &QTimer::timeout, this, [this] {
        if (m_stale && !m_scrolling)
            show();
    });
}

Satellites::~Satellites() = default;

QVariant Satellites::data(QModelIndex const& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    auto const& sat = m_rows.at(index.row());
    switch (role) {
    case SystemText:
        return m_helper.text(sat.system);
    case SystemImage:
        return m_helper.image(sat.system);
    case VisibleStatus:
        return sat.snr.has_value();
    case SatId:
        return QString::number(sat.id);
    case Elevation:
        return number(sat.elevation);
    case Azimuth:
        return number(sat.azimuth);
    case Snr:
        return number(sat.snr);
    case SystemColor:
        return m_helper.color(sat.system);
    case SystemVisible:
        return m_helper.visible(sat.system);
    default:
        return {};
    }
}

// Counts over m_rows, not m_data, so the title agrees with the rows on screen while newer
// satellites wait. Three rows of a system, two with an SNR, give count 3 and tracked 2.
QString Satellites::title(QString const& systemText) const
{
    int count = 0;
    int tracked = 0;
    for (auto const& sat : m_rows) {
        if (m_helper.text(sat.system) != systemText)
            continue;
        ++count;
        if (sat.snr)
            ++tracked;
    }
    return m_helper.title(systemText, count, tracked);
}

void Satellites::clear()
{
    m_data.clear();
    // A period left running would delay the first group after the clearing if its keys matched.
    m_showLater.stop();
    m_stale = false;
    m_rows.clear();
    rebuild(0);
    emit rebuildOccured();
}

void Satellites::responsed(QByteArray const& body, QByteArray const& prefix)
{
    if (!m_data.parse(body, prefix))
        return;
    // m_data has already taken the sentence, so a flick holds back the rows but loses no data.
    if (m_scrolling) {
        m_stale = true;
        return;
    }
    dataUpdated();
}

void Satellites::dataUpdated()
{
    // The rows keep showing these satellites: until the period is over they
    // take the newest values only when the views are told. The period runs on
    // the event loop's timer, so that sentences that waited in the queue
    // together count as one arrival.
    if (m_showLater.isActive() && keys(m_data.satellites()) == refreshedKeys()) {
        m_stale = true;
        return;
    }
    show();
}

void Satellites::show()
{
    m_stale = false;
    // The rows are replaced before refresh(), so a view that calls data() in answer to it reads
    // the new values.
    m_rows = m_data.satellites();
    refresh(keys(m_rows));
    m_showLater.start();
    emit rebuildOccured();
}

// The system is part of the key because two systems may use the same number, and the colon keeps
// system 1 with satellite 12 ("1:12") apart from system 11 with satellite 2 ("11:2"). Keys follow
// the order of the satellites, so a changed order also counts as another set.
QStringList Satellites::keys(QList<protocol::parser::message::gsv::Data::Satellite> const& satellites)
{
    QStringList keys;
    keys.reserve(satellites.size());
    for (auto const& sat : satellites)
        keys.append(QString::number(int(sat.system)) + u':' + QString::number(sat.id));
    return keys;
}

} // namespace nmea::model
