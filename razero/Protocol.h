#pragma once

#include "razero/protocol/IConfirm.h"
#include "receiver/IProtocol.h"
#include "receiver/IProtocolObserver.h"
#include "receiver/Signals.h"
#include "receiver/protocol/Collector.h"
#include "receiver/protocol/Core.h"
#include "receiver/protocol/ICoreObserver.h"

#include <QObject>

#include <memory>

namespace razero {

// The device protocol of the Razero receivers. Every raw block from the hub
// is parsed by the Razero frame parser and the NMEA parser side by side on
// the global thread pool; once both are done, their results are emitted on
// the hub as responsed(value, prefix) from the event loop: the frames of the
// block first, then its sentences, each in stream order, all before any
// result of the next block. No listener runs inside a parse.
class Protocol : public QObject, public receiver::IProtocol, public receiver::protocol::ICoreObserver
{
    Q_OBJECT

public:
    Protocol(receiver::Signals& hub, receiver::IProtocolObserver& observer);
    ~Protocol() override;

    void confirm(authorization_t authorization) override;
    void setDownloadMode(bool value) override;
    // Emits one result on the hub.
    void parsedData(QByteArray const& value, QByteArray const& prefix) override;

    void responsedRawData(QByteArray const& bytes);

private:
    using Results = QList<receiver::protocol::Collector::Item>;

    void deliver(Results const& results);

    receiver::Signals& m_hub;
    receiver::protocol::Collector m_frames;
    receiver::protocol::Collector m_sentences;
    receiver::protocol::Core m_razero;
    receiver::protocol::Core m_nmea;
    std::unique_ptr<protocol::IConfirm> const m_confirm;
};

} // namespace razero
