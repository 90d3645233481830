#include "razeroModem/data/command/CmdMode.h"

#include "receiver/Signals.h"

#include <QByteArrayView>

#include <algorithm>

namespace razero_modem::data::command {

namespace {

constexpr QByteArrayView cmdMode{"Set cmd mode"};
constexpr QByteArrayView incorrectEntry{"INCORRECT ENTRY"};
// What is kept of the received bytes between two chunks: enough for the
// longer answer less its last byte.
constexpr qsizetype keep = std::max(cmdMode.size(), incorrectEntry.size()) - 1;
// The probe's answer is awaited at least this long, and at most that long,
// after the modem has confirmed.
constexpr qint64 minDrainMs = 200;
constexpr qint64 maxDrainMs = 3000;

} // namespace

CmdMode::CmdMode(receiver::Signals& hub)
    : m_hub(hub)
    , m_waiter(200, 2)
    , m_deadline(3000, 1)
    , m_request(QByteArrayLiteral("+++"))
    , m_probe(QByteArrayLiteral("dumb\r\n"))
{
    connect(this, &CmdMode::interrupt, this, &CmdMode::clear);
    // Like the probe waiter, the deadline gives no verdict while an answer
    // read during a stall still waits for its turn.
    connect(&m_deadline, &utils::ResponseWaiter::idle, this, [this] {
        m_waiter.stop();
        emit interrupt();
    });
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, &CmdMode::probe);
    m_drain.setSingleShot(true);
    connect(&m_drain, &QTimer::timeout, this, &CmdMode::drained);
    // Nothing is sent to a line that has gone.
    connect(&m_hub, &receiver::Signals::disconnected, this, &CmdMode::onDisconnected);
}

void CmdMode::process(std::function<void()> onFinished)
{
    m_onFinished = std::move(onFinished);
    m_seen.clear();
    m_drain.stop();
    m_probed.invalidate();
    disconnect(&m_hub, &receiver::Signals::responsedRawData, this, &CmdMode::onResponsedRawData);
    connect(&m_hub, &receiver::Signals::responsedRawData, this, &CmdMode::onResponsedRawData);
    m_waiter.reset();
    m_deadline.reset();
    m_requested.start();
    emit m_hub.send(m_request);
}

void CmdMode::clear()
{
    m_deadline.stop();
    m_drain.stop();
    disconnect(&m_hub, &receiver::Signals::responsedRawData, this, &CmdMode::onResponsedRawData);
    m_seen.clear();
}

void CmdMode::probe()
{
    m_waiter.stop();
    m_probed.start();
    emit m_hub.send(m_probe);
}

void CmdMode::onDisconnected()
{
    m_waiter.stop();
    clear();
}

void CmdMode::onResponsedRawData(QByteArray data)
{
    m_waiter.stop();
    m_seen.append(data);
    qsizetype const incorrect = m_seen.indexOf(incorrectEntry);
    // The probe's answer counts whole, with its line end.
    bool const probeAnswered = incorrect >= 0 && m_seen.indexOf('\n', incorrect) >= 0;
    if (incorrect > 0)
        m_seen.remove(0, incorrect);
    else if (incorrect < 0 && m_seen.size() > keep && !m_seen.contains(cmdMode))
        m_seen.remove(0, m_seen.size() - keep);

    if (m_drain.isActive()) {
        if (probeAnswered)
            drained();
        return;
    }
    if (incorrect < 0 && !m_seen.contains(cmdMode))
        return;
    if (!m_probed.isValid() || probeAnswered) {
        drained();
        return;
    }
    // Confirmed, but the probe's answer is still to come: it is awaited
    // about as long as the modem took for "+++", twice over, after the probe.
    m_deadline.stop();
    m_seen.clear();
    if (incorrect >= 0)
        m_seen = incorrectEntry.toByteArray();
    qint64 const due = 2 * m_requested.elapsed() + minDrainMs - m_probed.elapsed();
    m_drain.start(int(std::clamp(due, minDrainMs, maxDrainMs)));
    emit confirmed();
}

void CmdMode::drained()
{
    clear();
    // Last: a receiver of valid() may destroy this object's owner.
    emit valid(m_onFinished);
}

} // namespace razero_modem::data::command
