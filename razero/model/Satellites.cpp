/*
 * Presents the receiver's satellites as list rows whose values are read from the shared data at
 * the moment a view asks. An arriving message is either shown at once or marked stale until a
 * timer fires, depending on whether the set of satellites changed. Update and idle start and stop
 * the message reads, and scrolling pauses them. The elevation mask has its own model, and its
 * value also decides a row's visibility.
 */
#include "razero/model/Satellites.h"

#include <QColor>
#include <QDebug>
#include <QStringList>

namespace razero::model {

namespace {

// A whole number that fits an int, else 0.
int wholeOrZero(QString const& text)
{
    bool ok = false;
    int const value = text.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

Satellites::Satellites(data::ISatellites& data, settings::ISatellites& settings)
    : List({{SatId, "satID"},
            {Azimuth, "azimuth"},
            {Elevation, "elevation"},
            {Status, "status"},
            {Snr1, "snr1"},
            {Snr2, "snr2"},
            {Snr3, "snr3"},
            {Snr4, "snr4"},
            {Snr5, "snr5"},
            {Snr6, "snr6"},
            {SystemText, "systemText"},
            {SystemImage, "systemImage"},
            {SystemColor, "systemColor"},
            {SystemVisible, "systemVisible"},
            {VisibleStatus, "visibleStatus"}})
    , m_data(data)
    , m_helper(std::make_unique<settings::model::satellites::Helper>(settings))
    , m_elMask(data.elMask())
{
    m_data.msg().attachObserver(this);
    connect(this, &Satellites::update, this, [this] {
        m_elMask.request();
        m_data.msg().start();
    });
    connect(this, &Satellites::idle, this, [this] { m_data.msg().stop(); });
    connect(this, &Satellites::onStartScrolling, this, [this] { m_data.msg().stop(); });
    connect(this, &Satellites::onStopScrolling, this, [this] { m_data.msg().start(); });
    connect(this, &Satellites::setElevationMask, this,
            [this](int value) { m_elMask.set(value); });
    connect(&m_elMask, &satellites::ElMask::read, this, &Satellites::maskChanged);
    m_showLater.setSingleShot(true);
    m_showLater.setInterval(showPeriod);
    // With nothing newer waiting the timer stays stopped, so the next message is shown at once.
    connect(&m_showLater, &QTimer::timeout, this, [this] {
        if (m_stale)
            show(keys());
    });
}

Satellites::~Satellites() = default;

QString Satellites::elevationMask() const
{
    QString const text = m_elMask.value();
    // Empty stays empty, so that a mask not yet read differs from a mask of 0. Other text is
    // normalised: 05 becomes 5, and unreadable text becomes 0.
    return text.isEmpty() ? QString() : QString::number(wholeOrZero(text));
}

QVariant Satellites::data(QModelIndex const& index, int role) const
{
    if (role < SatId || role > VisibleStatus) {
        qDebug() << "unexpected role" << role;
        return {};
    }
    int const row = index.row();
    if (!index.isValid() || row >= rowCount())
        return {};
    auto const& sats = m_data.data();
    switch (role) {
    case SatId: return sats.number(row);
    case Azimuth: return sats.azimuth(row);
    case Elevation: return sats.elevation(row);
    case Status: return sats.status(row);
    case Snr1:
    case Snr2:
    case Snr3:
    case Snr4:
    case Snr5:
    case Snr6:
        // The SNR roles are consecutive, so the difference is the column: Snr3 - Snr1 = 2. A role
        // put between them would shift the columns.
        return sats.snrValue(row, sats.system(row), data::satellites::IData::SnrNum(role - Snr1));
    case SystemText: return m_helper->text(sats.system(row));
    case SystemImage: return m_helper->image(sats.system(row));
    case SystemColor: return m_helper->color(sats.system(row));
    case SystemVisible: return m_helper->visible(sats.system(row));
    // Only VisibleStatus is left here, since the range check above turned unknown roles away.
    default: return aboveMask(row) && sats.visibleByStatus(row);
    }
}

QString Satellites::title(QString const& systemAbbr) const
{
    auto const system = m_helper->system(systemAbbr);
    auto const& sats = m_data.data();
    return m_helper->title(systemAbbr, int(sats.countInSystem(system)), int(sats.usesInSystem(system)));
}

QString Satellites::snrAbbr(QString const& systemAbbr, uint8_t snrNum) const
{
    if (snrNum >= data::satellites::IData::snrCount) {
        qDebug() << "no SNR column" << snrNum;
        return {};
    }
    return m_data.data().snrAbbr(m_helper->system(systemAbbr), data::satellites::IData::SnrNum(snrNum));
}

QString Satellites::statusDesc(QString const& status) const
{
    return m_data.data().statusDesc(status);
}

void Satellites::clear()
{
    // A pending refresh must not bring the rows back after the list is emptied.
    m_showLater.stop();
    m_stale = false;
    rebuild(0);
}

void Satellites::dataUpdated()
{
    // The rows keep showing these satellites: until the period is over they
    // read the newest values only when the views are told. The period runs
    // on the event loop's timer, so that messages that waited in the queue
    // together count as one arrival.
    QStringList const now = keys();
    // With rows shown at 0 ms, the same set at 300 and 700 ms only marks them stale, and the timer
    // shows the newest values at 1000 ms. A new satellite at 300 ms is shown at once.
    if (m_showLater.isActive() && now == refreshedKeys()) {
        m_stale = true;
        return;
    }
    show(now);
}

QStringList Satellites::keys() const
{
    auto const& sats = m_data.data();
    qint64 const count = sats.count();
    QStringList keys;
    keys.reserve(count);
    // The colon keeps keys apart: system 1 with number 12 gives 1:12 and system 11 with number 2
    // gives 11:2, which would both be 112 without it.
    for (qint64 row = 0; row < count; ++row)
        keys.append(QString::number(int(sats.system(row))) + u':' + sats.number(row));
    return keys;
}

void Satellites::show(QStringList const& keys)
{
    // A message that keeps the set updates the rows in place.
    m_stale = false;
    // The rows are refreshed before the signal below, so its listeners find the new ones.
    refresh(keys);
    m_showLater.start();
    emit rebuildOccured();
}

void Satellites::errorOccured()
{
    // An error goes the way of a message: the rows are matched against whatever the data holds
    // now.
    dataUpdated();
}

bool Satellites::aboveMask(int row) const
{
    // Unreadable text counts as 0 on both sides: under a mask of 10 a satellite without a readable
    // elevation is below it, and with an unreadable mask elevation 0 passes.
    return wholeOrZero(m_data.data().elevation(row)) >= wholeOrZero(m_data.elMask().data().value());
}

void Satellites::maskChanged()
{
    emit elevationMaskUpdated(wholeOrZero(m_elMask.value()));
}

} // namespace razero::model
