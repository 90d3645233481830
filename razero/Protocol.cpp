#include "razero/Protocol.h"

#include "nmea/protocol/Parser.h"
#include "razero/protocol/Confirm.h"
#include "razero/protocol/Parser.h"

#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace razero {

Protocol::Protocol(receiver::Signals& hub, receiver::IProtocolObserver& observer)
    : m_hub(hub)
    , m_razero(std::make_unique<protocol::Parser>(), m_frames)
    , m_nmea(std::make_unique<nmea::protocol::Parser>(), m_sentences)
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
    QThreadPool* const pool = QThreadPool::globalInstance();
    QFuture<void> frames = QtConcurrent::run(pool, [this, bytes] { m_razero.parse(bytes); });
    QFuture<void> sentences = QtConcurrent::run(pool, [this, bytes] { m_nmea.parse(bytes); });
    sentences.waitForFinished();
    frames.waitForFinished();

    Results results = m_frames.take();
    results.append(m_sentences.take());
    if (results.isEmpty())
        return;
    QMetaObject::invokeMethod(this, [this, results] { deliver(results); }, Qt::QueuedConnection);
}

void Protocol::deliver(Results const& results)
{
    // A listener may end this object's life on a verdict.
    QPointer<Protocol> const self(this);
    for (auto const& [value, prefix] : results) {
        if (!self)
            return;
        parsedData(value, prefix);
    }
}

} // namespace razero
