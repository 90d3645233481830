#pragma once

#include "razero/protocol/IConfirm.h"
#include "receiver/IProtocol.h"
#include "receiver/IProtocolObserver.h"
#include "receiver/Signals.h"
#include "receiver/protocol/Collector.h"
#include "receiver/protocol/Core.h"
#include "receiver/protocol/ICoreObserver.h"

#include <QByteArrayList>
#include <QList>
#include <QObject>

#include <memory>

namespace nmea::protocol {
class Parser;
}

namespace receiver::data::control {
class PollTurns;
}

namespace razero {

namespace protocol {
class Parser;
}

// The device protocol of the Razero receivers. Every raw block from the hub
// is parsed by the Razero frame parser and by the NMEA parser in turn, in
// pieces where both may find something in it; their results are emitted on
// the hub as responsed(value, prefix) from the event loop, in one batch for
// all blocks parsed meanwhile, in the order of the stream: a device answers
// in the order it was asked, sentences and frames alike; the hub's turns
// hear in that order of each frame that came and could not be read. No
// listener runs inside a parse. A frame too long to be read is reported on
// the hub as an error, after the results.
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
    // A frame or a sentence began in what came and has not ended, as the
    // hub's turns are told: an answer awaited by a length that runs past
    // the end it came to ended there.
    bool open() const;

private:
    using Results = QList<receiver::protocol::Collector::Item>;

    Protocol(receiver::Signals& hub, receiver::IProtocolObserver& observer,
             std::unique_ptr<protocol::Parser> razero, std::unique_ptr<nmea::protocol::Parser> nmea);
    // Hears each parser's results into the list, each after the frames of its
    // parser that could not be read before it.
    class Heard : public receiver::protocol::ICoreObserver
    {
    public:
        explicit Heard(Protocol& protocol)
            : m_protocol(protocol)
        {}
        void parsedData(QByteArray const& value, QByteArray const& prefix) override;

    private:
        Protocol& m_protocol;
    };

    // Frames that came and could not be read, by either parser, so far.
    quint64 unread() const;
    // Those not placed yet come before the next result.
    void placeUnread();
    // The end of the piece of bytes from `from` on that the parsers read in
    // turn.
    qsizetype pieceEnd(QByteArray const& bytes, qsizetype from) const;
    void deliver();
    // A frame the parser dropped for its length, for the status line.
    void tooLong(QByteArray const& what);

    receiver::Signals& m_hub;
    // The hub's turns, told where frames are.
    receiver::data::control::PollTurns& m_turns;
    // What both parsers found since the last delivery, in block order.
    receiver::protocol::Collector m_results;
    // Frames dropped for their length since the last delivery.
    QByteArrayList m_tooLong;
    // Where the frames that could not be read came among the results since
    // the last delivery: before the result at each index.
    QList<qsizetype> m_unread;
    quint64 m_unreadPlaced = 0;
    Heard m_heard{*this};
    protocol::Parser const& m_razeroParser;
    nmea::protocol::Parser const& m_nmeaParser;
    receiver::protocol::Core m_razero;
    receiver::protocol::Core m_nmea;
    std::unique_ptr<protocol::IConfirm> const m_confirm;
};

} // namespace razero
