#include "kit/ModemPeer.h"

#include "communication/model/TerminalMode.h"
#include "kit/peer/Instance.h"
#include "razeroModem/Data.h"
#include "razeroModem/Model.h"
#include "razeroModem/Protocol.h"
#include "receiver/IProtocolObserver.h"
#include "support/SerialLine.h"
#include "support/XmodemReceiver.h"

#include <QFile>
#include <QRandomGenerator>

#include <functional>

namespace kit {

namespace {

// The modem search's verdict, for the peer.
class Verdicts : public receiver::IProtocolObserver
{
public:
    explicit Verdicts(std::function<void(int)> confirmed)
        : confirmed_(std::move(confirmed))
    {
    }

    void confirmOccured(settings::connection::IReceiverProtocol::enum_t protocol) override { confirmed_(protocol); }
    void confirmFailed() override {}

private:
    std::function<void(int)> confirmed_;
};

} // namespace

struct ModemPeer::Parts : peer::Parts
{
    explicit Parts(std::function<void(int)> confirmed)
        : verdicts(std::move(confirmed))
    {
    }

    ~Parts() override { receiver.reset(); }

    Verdicts verdicts;
    std::unique_ptr<razero_modem::Model> model;
    std::unique_ptr<communication::TerminalSwitch> terminalSwitch;
    std::unique_ptr<communication::TerminalParts> terminalParts;
    std::unique_ptr<communication::model::TerminalMode> terminalMode;
    std::unique_ptr<razero_modem::Protocol> protocol;
    std::unique_ptr<support::SerialLine> line;
    std::unique_ptr<support::XmodemReceiver> receiver;
    QByteArray image;
    bool serial = false;
};

ModemPeer::ModemPeer(QObject* parent)
    : Device(Family::Modem, QStringLiteral("socket"), parent)
{
}

ModemPeer::~ModemPeer()
{
    if (built() && parts()) {
        parts()->receiver.reset();
        closePort();
    }
}

void ModemPeer::build(peer::Instance& instance)
{
    if (instance.link == QLatin1String("program"))
        return;
    auto parts = std::make_unique<Parts>([this](int protocol) { confirmed(protocol); });
    settings::Collection& collection = *instance.settings;
    parts->model = std::make_unique<razero_modem::Model>(
        std::make_unique<razero_modem::Data>(instance.hub, collection.connection().receiverProtocol()), collection);
    parts->terminalSwitch = std::make_unique<communication::TerminalSwitch>(collection.common().terminalMode());
    parts->terminalParts = std::make_unique<communication::TerminalParts>(instance.hub, collection);
    Parts* const raw = parts.get();
    parts->terminalMode = std::make_unique<communication::model::TerminalMode>(
        instance.hub, [raw] { return raw->serial; },
        // A pty has no rate of its own: its bytes take no time on the line.
        [] { return qint32(0); }, *parts->terminalSwitch, *parts->terminalParts);
    connect(&instance.hub, &receiver::Signals::error, this, &ModemPeer::hubError);
    connect(&instance.hub, &receiver::Signals::message, this, &ModemPeer::hubMessage);
    instance.parts = std::move(parts);
}

ModemPeer::Parts* ModemPeer::parts() const
{
    return static_cast<Parts*>(current().parts.get());
}

QObject* ModemPeer::model() const
{
    if (!built())
        return nullptr;
    if (parts())
        return parts()->model.get();
    return current().models ? current().models->razeroModemModel() : nullptr;
}

QObject* ModemPeer::terminalMode() const
{
    if (!built())
        return nullptr;
    if (parts())
        return parts()->terminalMode.get();
    return current().models ? current().models->terminalModeModel() : nullptr;
}

bool ModemPeer::serial() const
{
    return built() && parts() && parts()->serial;
}

void ModemPeer::actAsModem(QString const& list)
{
    current().far.actAsRazeroModem();
    current().far.answer("ost,mdm,par:cfg,list\r\n", list.toLatin1() + "\r\n");
}

bool ModemPeer::openTcp(bool search)
{
    closePort();
    peer::Instance& instance = current();
    openSocket(instance);
    if (!instance.socket->waitForConnected(3000))
        return false;
    connect(instance.socket, &QTcpSocket::disconnected, this, [this] { closePort(); });
    parts()->serial = false;
    emit portChanged();
    if (!search) {
        confirmed(settings::connection::IReceiverProtocol::RazeroModem);
        return true;
    }
    parts()->protocol = std::make_unique<razero_modem::Protocol>(instance.hub, parts()->verdicts);
    parts()->protocol->confirm({});
    return true;
}

void ModemPeer::closePort()
{
    peer::Instance& instance = current();
    if (instance.socket) {
        closeSocket(instance, true);
        emit instance.hub.disconnected();
    }
    if (parts()->line)
        parts()->line->close();
}

void ModemPeer::confirmed(int protocol)
{
    current().settings->connection().receiverProtocol().last().setValue(protocol);
    emit current().hub.connected();
    emit deviceConnected();
}

QString ModemPeer::writeImage(int size)
{
    QByteArray& image = parts()->image;
    image = QByteArray(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (char& c : image)
        c = char(generator.bounded(256));
    QString const path = current().dir.filePath(QStringLiteral("image.bin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        return {};
    return QUrl::fromLocalFile(path).toString();
}

bool ModemPeer::openSerialToRx(bool crc)
{
    closePort();
    Parts& made = *parts();
    made.receiver.reset();
    made.line = std::make_unique<support::SerialLine>();
    if (!made.line->startRx(QStringLiteral("out.bin"), crc) || !made.line->open(current().hub))
        return false;
    made.serial = true;
    emit portChanged();
    return true;
}

bool ModemPeer::openSerialToReceiver(bool crc, int nakBlock, int muteAfter)
{
    closePort();
    Parts& made = *parts();
    made.receiver.reset();
    made.line = std::make_unique<support::SerialLine>();
    if (!made.line->startPair() || !made.line->open(current().hub))
        return false;
    made.receiver = std::make_unique<support::XmodemReceiver>(made.line->farPath(), crc, nakBlock);
    made.receiver->muteAfter(muteAfter);
    made.serial = true;
    emit portChanged();
    return made.receiver->isOpen();
}

bool ModemPeer::imageArrived()
{
    Parts const& made = *parts();
    QByteArray got;
    if (made.receiver) {
        got = made.receiver->data();
    } else if (made.line) {
        QFile file(made.line->filePath(QStringLiteral("out.bin")));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        got = file.readAll();
    }
    if (got.size() < made.image.size() || !got.startsWith(made.image))
        return false;
    return got.mid(made.image.size()).count(char(0x1a)) == got.size() - made.image.size();
}

bool ModemPeer::rxFinished() const
{
    return parts()->line && parts()->line->finished();
}

int ModemPeer::receiverBlocks() const
{
    return parts()->receiver ? parts()->receiver->blocks() : 0;
}

bool ModemPeer::receiverSawCan() const
{
    return parts()->receiver && parts()->receiver->sawCan();
}

void ModemPeer::muteReceiver()
{
    if (parts()->receiver)
        parts()->receiver->mute();
}

void ModemPeer::stop()
{
    Parts& made = *parts();
    closePort();
    made.receiver.reset();
    made.line.reset();
    made.serial = false;
    emit portChanged();
}

} // namespace kit
