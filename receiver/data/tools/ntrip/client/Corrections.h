#pragma once

#include "receiver/Signals.h"
#include "receiver/data/tools/ntrip/client/ICorrections.h"
#include "receiver/data/tools/ntrip/client/corrections/Cors.h"
#include "receiver/data/tools/ntrip/client/corrections/Http.h"
#include "receiver/data/tools/ntrip/client/corrections/IFormat.h"
#include "receiver/data/tools/ntrip/client/corrections/INmea.h"
#include "receiver/data/tools/ntrip/client/server/Arrived.h"
#include "receiver/data/tools/ntrip/client/server/Input.h"

#include <QAbstractSocket>
#include <QObject>

#include <memory>

class QTcpSocket;

namespace receiver::data::tools::ntrip::client {

// The correction stream: asks the caster for one mount point over TCP,
// checks its answer, switches the receiver to the stream's format and hands
// every block the caster sends to the receiver through the hub. On request
// it uploads the receiver's GGA sentence to the caster. The stream ends when
// the socket closes, for whatever reason, and when the hub reports that the
// device is gone; it is never restarted on its own.
class Corrections : public QObject,
                    public ICorrections,
                    public corrections::IFormatObserver,
                    public corrections::INmeaObserver
{
    Q_OBJECT

public:
    Corrections(receiver::Signals& hub, corrections::IFormat& format, corrections::INmea& nmea);
    ~Corrections() override;

    Corrections(Corrections const&) = delete;
    Corrections& operator=(Corrections const&) = delete;

    void attachObserver(ICorrectionsObserver* observer) override;
    void stop() override;
    void abort() override;

    // Opens the stream; a running one is aborted first. A mount point that
    // could change the request (a space or a control character) is refused
    // before anything is sent.
    void start(server::Input const& input);

    static bool validMountPoint(QString const& mountPoint);

    void formatSuccessed() override;
    void formatFailed(QString const& text) override;
    void nmeaObtained(QByteArray const& sentence) override;
    void nmeaFailed(QString const& text) override;

private:
    void stateChanged(QAbstractSocket::SocketState state);
    void socketError();
    void connected();
    void readyRead();

    void sendRequest();
    void forward(QByteArray const& bytes);
    void refuse();
    void invokeError(QString const& text);

    receiver::Signals& m_hub;
    ICorrectionsObserver* m_observer = nullptr;
    server::Input m_input;
    std::unique_ptr<QTcpSocket> m_socket;
    corrections::Http m_http;
    corrections::Cors m_cors;
    server::Arrived m_arrived;
    corrections::IFormat& m_format;
    corrections::INmea& m_nmea;
    // A failure of the GGA upload was told, and no position went since.
    bool m_nmeaFailed = false;
};

} // namespace receiver::data::tools::ntrip::client
