/*
 * Parses raw bytes as they arrive but emits the sentences later, from a queued call.
 */
#include "nmea/protocol/Passive.h"

#include "nmea/protocol/Parser.h"

#include <QPointer>

namespace nmea::protocol {

Passive::Passive(receiver::Signals& hub)
    : m_hub(hub)
    , m_nmea(std::make_unique<Parser>(), m_results)
{
    connect(&m_hub, &receiver::Signals::responsedRawData, this, &Passive::responsedRawData);
}

Passive::~Passive() = default;

void Passive::confirm(authorization_t /*authorization*/)
{}

void Passive::setDownloadMode(bool /*value*/)
{}

void Passive::responsedRawData(QByteArray const& bytes)
{
    // Only the change from empty to filled queues a delivery, so several blocks before it share
    // one call.
    bool const idle = m_results.isEmpty();
    m_nmea.parse(bytes);
    if (idle && !m_results.isEmpty())
        QMetaObject::invokeMethod(this, &Passive::deliver, Qt::QueuedConnection);
}

void Passive::deliver()
{
    // Taking the results first lets bytes that arrive during the loop queue a delivery of their
    // own. The local list also outlives this object.
    auto const results = m_results.take();
    // A listener may end this object's life when the connection closes.
    QPointer<Passive> const self(this);
    for (auto const& [value, prefix] : results) {
        if (!self)
            return;
        emit m_hub.responsed(value, prefix);
    }
}

} // namespace nmea::protocol
