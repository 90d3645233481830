/*
 * Appends what the hub emits on three outgoing signals to lists, subscribed once in the
 * constructor. The other methods emit the hub's incoming signals directly, so its listeners run as
 * if a device had answered.
 */
#include "support/RecordingHub.h"

#include <QTest>

namespace support {

RecordingHub::RecordingHub()
{
    connect(&m_hub, &receiver::Signals::send, this, [this](QByteArray cmd) { m_sent.append(cmd); });
    connect(&m_hub, &receiver::Signals::error, this, [this](QString text) { m_errors.append(text); });
    connect(&m_hub, &receiver::Signals::message, this, [this](QString text) { m_messages.append(text); });
}

void RecordingHub::clear()
{
    m_sent.clear();
    m_errors.clear();
    m_messages.clear();
}

void RecordingHub::respond(QByteArray const& body, QByteArray const& prefix)
{
    emit m_hub.responsed(body, prefix);
}

void RecordingHub::respondRaw(QByteArray const& block)
{
    emit m_hub.responsedRawData(block);
}

void RecordingHub::connectDevice()
{
    emit m_hub.connected();
}

void RecordingHub::disconnectDevice()
{
    emit m_hub.disconnected();
}

bool RecordingHub::waitSent(int n, int ms)
{
    // Counts from the last clear(), so commands recorded before the awaited step count towards n
    // too.
    return QTest::qWaitFor([&] { return m_sent.size() >= n; }, ms);
}

} // namespace support
