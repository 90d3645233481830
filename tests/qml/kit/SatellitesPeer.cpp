/*
 * Joins a real protocol and satellites model to a scripted peer over a loopback socket. What the
 * models send leaves through the hub's `send` signal and the socket; what the peer writes comes
 * back through `readyRead` into the hub as raw data. The hub's texts are passed on to the attached
 * main model. `connectDevice` has to succeed before frames can reach the models, and `mark`
 * divides the peer's received bytes into those already dealt with and the new ones.
 */
#include "kit/SatellitesPeer.h"

#include "razero/Protocol.h"
#include "razero/data/Satellites.h"
#include "razero/model/Satellites.h"
#include "receiver/IProtocolObserver.h"
#include "receiver/Signals.h"
#include "settings/Collection.h"
#include "settings/model/satellites/Systems.h"
#include "support/ScriptedPeer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace kit {

namespace {

// One character becomes one byte; characters outside Latin-1 do not survive.
QByteArray latin1(QString const& text)
{
    return text.toLatin1();
}

// The protocol's constructor wants an observer; nothing here depends on its verdict.
class NoVerdicts : public receiver::IProtocolObserver
{
public:
    void confirmOccured(settings::connection::IReceiverProtocol::enum_t) override {}
    void confirmFailed() override {}
};

} // namespace

// The order of the members matters: each is built from those above it, and destruction in reverse
// removes the models before the settings and the hub they refer to. The folder goes last, after
// the settings file in it is done with.
struct SatellitesPeer::Instance
{
    QTemporaryDir dir;
    settings::Collection settings{dir.filePath(QStringLiteral("ViziziZIDU.ini"))};
    support::ScriptedPeer peer;
    QTcpSocket socket;
    receiver::Signals hub;
    NoVerdicts verdicts;
    razero::Protocol protocol{hub, verdicts};
    razero::data::Satellites data{hub};
    razero::model::Satellites model{data, settings.satellites()};
    settings::model::satellites::Systems systems{settings.satellites()};
    // Offset into the peer's received bytes where `received` and `waitReceived` start.
    qsizetype mark = 0;
    int connections = 0;
};

SatellitesPeer::SatellitesPeer(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Instance>())
{
    // Bytes sent while there is no connection are dropped, not queued.
    connect(&d->hub, &receiver::Signals::send, this, [this](QByteArray const& bytes) {
        if (d->socket.state() == QAbstractSocket::ConnectedState)
            d->socket.write(bytes);
    });
    connect(&d->socket, &QTcpSocket::readyRead, this,
            [this] { emit d->hub.responsedRawData(d->socket.readAll()); });
    connect(&d->hub, &receiver::Signals::error, this, [this](QString const& text) {
        // Called by name, so any QObject with an `error` taking a string will do. The QPointer
        // turns null if the main model is destroyed first.
        if (mainModel_)
            QMetaObject::invokeMethod(mainModel_, "error", Q_ARG(QString, text));
    });
    connect(&d->hub, &receiver::Signals::message, this, [this](QString const& text) {
        if (mainModel_)
            QMetaObject::invokeMethod(mainModel_, "message", Q_ARG(QString, text));
    });
}

void SatellitesPeer::attach(QObject* mainModel)
{
    mainModel_ = mainModel;
}

SatellitesPeer::~SatellitesPeer() = default;

QObject* SatellitesPeer::satellites() const
{
    return &d->model;
}

QObject* SatellitesPeer::satSystems() const
{
    return &d->systems;
}

bool SatellitesPeer::connectDevice()
{
    d->socket.connectToHost(QHostAddress::LocalHost, d->peer.port());
    // The total rises only once the socket is connected: the first connection waits for 1, the
    // next for 2. Either failure returns before the models are told of a device.
    if (!d->socket.waitForConnected(3000) || !d->peer.waitConnections(++d->connections))
        return false;
    // Before `connected`, so that requests the models send in response to it count as received.
    d->mark = 0;
    emit d->hub.connected();
    return true;
}

void SatellitesPeer::disconnectDevice()
{
    // Closes at once and discards unsent bytes, without waiting for the peer.
    d->socket.abort();
    emit d->hub.disconnected();
}

void SatellitesPeer::answer(QString const& request, QString const& reply)
{
    d->peer.answer(latin1(request), latin1(reply));
}

void SatellitesPeer::sa6(QString const& fields)
{
    d->peer.write(latin1(sa6Frame(fields)));
}

void SatellitesPeer::mask(QString const& value)
{
    d->peer.write(latin1(maskFrame(value)));
}

void SatellitesPeer::confirm(QString const& prefix, bool ok)
{
    d->peer.write(latin1(confirmFrame(prefix, ok)));
}

QString SatellitesPeer::sa6Frame(QString const& fields)
{
    QByteArray const covered = "MSG,SA6," + latin1(fields);
    return QString::fromLatin1(support::ScriptedPeer::framed(covered));
}

QString SatellitesPeer::maskFrame(QString const& value)
{
    return QString::fromLatin1(support::ScriptedPeer::razeroAnswer("ElMask", "EMP", latin1(value)));
}

QString SatellitesPeer::confirmFrame(QString const& prefix, bool ok)
{
    // With the prefix "ElMask" and `ok` true the covered text is "ElMask$ANS,CMD,OK"; `framed`
    // completes it.
    QByteArray const covered = latin1(prefix) + (ok ? "$ANS,CMD,OK" : "$ANS,CMD,FAILED");
    return QString::fromLatin1(support::ScriptedPeer::framed(covered));
}

QString SatellitesPeer::received() const
{
    return QString::fromLatin1(d->peer.received().mid(d->mark));
}

void SatellitesPeer::clearReceived()
{
    d->mark = d->peer.received().size();
}

bool SatellitesPeer::waitReceived(QString const& part, int ms)
{
    QByteArray const bytes = latin1(part);
    // Keeps processing events while it waits, so the sockets go on working. Only bytes after the
    // mark are searched: text seen before `clearReceived` does not match.
    return QTest::qWaitFor([this, &bytes] { return d->peer.received().mid(d->mark).contains(bytes); }, ms);
}

void SatellitesPeer::playReceiver(QString const& fields, QString const& maskValue)
{
    // The peer uses up everything before a request it answers: the mask
    // comes first, as the model asks for it first.
    d->peer.answer("$ElMask$GET,EMP\r\n", latin1(maskFrame(maskValue)));
    // Stops after the comma, so the script names no particular mask value.
    d->peer.answer("$ElMask$SET,EMP,", latin1(confirmFrame("ElMask", true)));
    d->peer.answer("$GET,MSG,SA6\r\n", latin1(sa6Frame(fields)));
}

} // namespace kit
