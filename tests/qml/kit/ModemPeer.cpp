/*
 * Connects the modem models to a simulated modem, over a socket or a serial line. build() makes
 * the parts for an instance, openTcp() opens the socket and may start the protocol search, and the
 * verdict comes back through confirmed() or notConfirmed(). A failed search may be repeated from
 * the event loop, while waitFound() waits for the final result. The serial methods use a
 * pseudo-terminal instead and check an XMODEM transfer of the image made by writeImage().
 */
#include "kit/ModemPeer.h"

#include "communication/model/TerminalMode.h"
#include "connection/port/Network.h"
#include "kit/peer/Instance.h"
#include "razeroModem/Data.h"
#include "razeroModem/Model.h"
#include "razeroModem/Protocol.h"
#include "receiver/IProtocolObserver.h"
#include "support/LoopWatch.h"
#include "support/SerialLine.h"
#include "support/XmodemReceiver.h"

#include <QFile>
#include <QRandomGenerator>

#include <functional>

namespace kit {

namespace {

// The searches of one openTcp() on a loaded machine.
constexpr int searchAttempts = 3;

// The modem search's verdicts, for the peer.
class Verdicts : public receiver::IProtocolObserver
{
public:
    Verdicts(std::function<void(int)> confirmed, std::function<void()> failed)
        : confirmed_(std::move(confirmed))
        , failed_(std::move(failed))
    {
    }

    void confirmOccured(settings::connection::IReceiverProtocol::enum_t protocol) override { confirmed_(protocol); }
    void confirmFailed() override { failed_(); }

private:
    std::function<void(int)> confirmed_;
    std::function<void()> failed_;
};

// State of the search that waitFound() watches. It stays Running across repeated attempts, so a
// wait does not end between two of them.
enum class Search
{
    Idle,
    Running,
    Found,
    NotFound,
};

} // namespace

struct ModemPeer::Parts : peer::Parts
{
    Parts(std::function<void(int)> confirmed, std::function<void()> failed)
        : verdicts(std::move(confirmed), std::move(failed))
    {
    }

    // Ends the receiver before any other part, as it works on the far end of `line`.
    ~Parts() override { receiver.reset(); }

    // Declared before `protocol`, which is constructed with it, and so destroyed after it.
    Verdicts verdicts;
    std::unique_ptr<razero_modem::Model> model;
    std::unique_ptr<communication::TerminalSwitch> terminalSwitch;
    std::unique_ptr<communication::TerminalParts> terminalParts;
    std::unique_ptr<communication::model::TerminalMode> terminalMode;
    std::unique_ptr<razero_modem::Protocol> protocol;
    std::unique_ptr<support::SerialLine> line;
    std::unique_ptr<support::XmodemReceiver> receiver;
    QByteArray image;
    // Read by the terminal mode model through the callback given in build().
    bool serial = false;
    Search search = Search::Idle;
    // Searches of the current openTcp() that failed and were considered for repeating.
    int attempt = 0;
    // Since the current search began, on the clock and as what the thread
    // waited for a processor then.
    QElapsedTimer searchClock;
    // Reading of the processor wait counter when the search began; only the growth since then
    // counts.
    qint64 searchWaited = 0;
};

ModemPeer::ModemPeer(QObject* parent)
    : Device(Family::Modem, QStringLiteral("socket"), parent)
{
}

ModemPeer::~ModemPeer()
{
    // An instance linked as "program" has no parts, so there is nothing of this class to close.
    if (built() && parts()) {
        parts()->receiver.reset();
        closePort();
    }
}

void ModemPeer::build(peer::Instance& instance)
{
    // Leaves parts() null, which makes model() and terminalMode() fall back to the instance's own
    // models.
    if (instance.link == QLatin1String("program"))
        return;
    auto parts = std::make_unique<Parts>([this](int protocol) { confirmed(protocol); }, [this] { notConfirmed(); });
    settings::Collection& collection = *instance.settings;
    parts->model = std::make_unique<razero_modem::Model>(
        std::make_unique<razero_modem::Data>(instance.hub, collection.connection().receiverProtocol()), collection);
    parts->terminalSwitch = std::make_unique<communication::TerminalSwitch>(collection.common().terminalMode());
    parts->terminalParts = std::make_unique<communication::TerminalParts>(instance.hub, collection);
    // Moving the unique_ptr into the instance does not move the object, so this pointer stays
    // valid in the callback.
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
    // Reset here and not in openLine(), which the repeated searches also use; otherwise the limit
    // would never be reached.
    parts()->attempt = 0;
    return openLine(search);
}

bool ModemPeer::openLine(bool search)
{
    closePort();
    peer::Instance& instance = current();
    openSocket(instance);
    Parts& made = *parts();
    made.search = Search::Running;
    if (!instance.socket->waitForConnected(3000)) {
        made.search = Search::NotFound;
        return false;
    }
    // A connection dropped by the far end is closed on this side too, so the hub hears of it.
    connect(instance.socket, &QTcpSocket::disconnected, this, [this] { closePort(); });
    made.serial = false;
    emit portChanged();
    if (!search) {
        // Without a search the modem counts as found at once, and the same signals go out as after
        // a real verdict.
        confirmed(settings::connection::IReceiverProtocol::RazeroModem);
        return true;
    }
    // Replaces the protocol of the attempt before, which must therefore not be running its
    // callback at this point.
    made.protocol = std::make_unique<razero_modem::Protocol>(instance.hub, made.verdicts);
    made.searchClock.start();
    made.searchWaited = support::LoopWatch::waitedForProcessorMs();
    made.protocol->confirm({});
    return true;
}

bool ModemPeer::waitFound()
{
    Parts const& made = *parts();
    // The verdicts come by the program's own timers: the modem's wait in
    // each search.
    int const searching = searchAttempts * (connection::port::Network::connectTimeout + razero_modem::Protocol::confirmMs);
    // The limit covers all three attempts, each with its connect time and confirm time. Running
    // out of time leaves the state Running, which gives false.
    support::LoopWatch::runUntilOwnTime([&made] { return made.search != Search::Running; }, searching);
    return made.search == Search::Found;
}

void ModemPeer::closePort()
{
    peer::Instance& instance = current();
    if (instance.socket) {
        closeSocket(instance, true);
        // Sent only if a socket was there, so closing an unopened port tells the hub nothing.
        emit instance.hub.disconnected();
    }
    if (parts()->line)
        parts()->line->close();
}

void ModemPeer::confirmed(int protocol)
{
    parts()->search = Search::Found;
    // Stored before the signals, so that their handlers already find the confirmed protocol in the
    // settings.
    current().settings->connection().receiverProtocol().last().setValue(protocol);
    emit current().hub.connected();
    emit deviceConnected();
}

void ModemPeer::notConfirmed()
{
    Parts& made = *parts();
    // Clock time less the time spent waiting for a processor: 5000 ms elapsed with 2000 ms of
    // waiting counts as 3000 ms.
    qint64 const own =
        made.searchClock.elapsed() - (support::LoopWatch::waitedForProcessorMs() - made.searchWaited);
    // As peer::Device::search: searched again when the modem was asked, or
    // when the search had less than the modem's time of the program's own
    // time.
    bool const again = !current().far.received().isEmpty() || own < razero_modem::Protocol::confirmMs;
    // The counter grows only when a repeat is justified. The first two such failures give 1 and 2
    // and search again; the third gives 3 and ends the search.
    if (again && ++made.attempt < searchAttempts) {
        // The protocol that gave the verdict is still on the stack: the line
        // is opened again from the event loop, for the same models only.
        peer::Instance const* const searched = &current();
        QMetaObject::invokeMethod(
            this,
            [this, searched] {
                // By the time this runs, the instance may have been replaced or the search
                // settled, and then nothing is opened. A line that fails to open ends the search.
                if (&current() == searched && parts()->search == Search::Running && !openLine(true))
                    emit deviceNotFound();
            },
            Qt::QueuedConnection);
        return;
    }
    made.search = Search::NotFound;
    emit deviceNotFound();
}

QString ModemPeer::writeImage(int size)
{
    QByteArray& image = parts()->image;
    image = QByteArray(size, Qt::Uninitialized);
    // Seeded with the size, so the same size gives the same bytes in every run.
    QRandomGenerator generator(size);
    for (char& c : image)
        c = char(generator.bounded(256));
    QString const path = current().dir.filePath(QStringLiteral("image.bin"));
    QFile file(path);
    // A short write counts as a failure too, and the caller gets an empty string instead of a URL.
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        return {};
    return QUrl::fromLocalFile(path).toString();
}

bool ModemPeer::openSerialToRx(bool crc)
{
    closePort();
    Parts& made = *parts();
    // The old receiver goes before the line it was opened on is replaced.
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
    // Opened on the far path, which is available only after the pair has been started.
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
    // Data comes from the built-in receiver if there is one, else from the file that rx wrote.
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
    // XMODEM sends whole blocks and fills the last with 0x1a. An image of 1000 bytes in 128-byte
    // blocks arrives as 1024, so the 24 extra bytes must all be 0x1a.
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

// Closes the port while the line still exists, then drops the receiver before the line. `serial`
// is cleared ahead of portChanged, so handlers see the final state.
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
