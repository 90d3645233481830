#include "razero/Protocol.h"

#include "nmea/protocol/Parser.h"
#include "razero/protocol/Confirm.h"
#include "razero/protocol/Parser.h"

#include <QPointer>

namespace razero {

Protocol::Protocol(receiver::Signals& hub, receiver::IProtocolObserver& observer)
    : m_hub(hub)
    , m_razero(std::make_unique<protocol::Parser>(), m_results)
    , m_nmea(std::make_unique<nmea::protocol::Parser>(), m_results)
    , m_confirm(std::make_unique<protocol::Confirm>(hub, observer))
{
    connect(&m_hub, &receiver::Signals::responsedRawData, this, &Protocol::responsedRawData);
}

Protocol::~Protocol() = default;

void Protocol::confirm(authorization_t /*authorization*/)
{
    m_confirm->start();
}

void Protocol::setDownloadMode(bool /*value*/)
{}

void Protocol::parsedData(QByteArray const& value, QByteArray const& prefix)
{
    emit m_hub.responsed(value, prefix);
}

void Protocol::responsedRawData(QByteArray const& bytes)
{
    // Both parsers run right here: a block costs them far less than handing it
    // to another thread would. Their results wait for the event loop, so no
    // listener runs inside a parse.
    bool const idle = m_results.isEmpty();
    m_razero.parse(bytes);
    m_nmea.parse(bytes);
    if (idle && !m_results.isEmpty())
        QMetaObject::invokeMethod(this, &Protocol::deliver, Qt::QueuedConnection);
}

void Protocol::deliver()
{
    Results const results = m_results.take();
    // A listener may end this object's life on a verdict.
    QPointer<Protocol> const self(this);
    for (auto const& [value, prefix] : results) {
        if (!self)
            return;
        parsedData(value, prefix);
    }
}

} // namespace razero
