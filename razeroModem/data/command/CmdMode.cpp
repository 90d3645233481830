#include "razeroModem/data/command/CmdMode.h"

#include "receiver/Signals.h"

namespace razero_modem::data::command {

CmdMode::CmdMode(receiver::Signals& hub)
    : m_hub(hub)
    , m_waiter(200, 2)
    , m_request(QByteArrayLiteral("+++"))
    , m_probe(QByteArrayLiteral("dumb\r\n"))
{
    connect(this, &CmdMode::interrupt, this, &CmdMode::clear);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(3000);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        m_waiter.stop();
        emit interrupt();
    });
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, &CmdMode::probe);
    // Nothing is sent to a line that has gone.
    connect(&m_hub, &receiver::Signals::disconnected, this, &CmdMode::onDisconnected);
}

void CmdMode::process(std::function<void()> onFinished)
{
    m_onFinished = std::move(onFinished);
    disconnect(&m_hub, &receiver::Signals::responsedRawData, this, &CmdMode::onResponsedRawData);
    connect(&m_hub, &receiver::Signals::responsedRawData, this, &CmdMode::onResponsedRawData);
    m_waiter.reset();
    m_deadline.start();
    emit m_hub.send(m_request);
}

void CmdMode::clear()
{
    m_deadline.stop();
    disconnect(&m_hub, &receiver::Signals::responsedRawData, this, &CmdMode::onResponsedRawData);
}

void CmdMode::probe()
{
    m_waiter.stop();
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
    if (!data.contains("Set cmd mode") && !data.contains("INCORRECT ENTRY"))
        return;
    clear();
    // Last: a receiver of valid() may destroy this object's owner.
    emit valid(m_onFinished);
}

} // namespace razero_modem::data::command
