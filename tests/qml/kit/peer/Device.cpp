/*
 * Joins the program's models to a scripted device in one of several ways, chosen by the link, and
 * records what passes between them. Each reset() closes the current instance, builds and wires a
 * new one and makes it current; older ones are kept for views that still hold their models. What
 * the models send arrives through the instance's hub, is logged with the number of the current
 * event and goes out on the socket if there is one; the device's bytes come back into the same
 * hub. Searches are timed by the program's own running time, so that a loaded machine does not
 * look like a silent device.
 */
#include "kit/peer/Device.h"

#include "connection/port/Network.h"
#include "kit/peer/Instance.h"
#include "razero/protocol/Confirm.h"
#include "razeroModem/Protocol.h"
#include "receiver/data/control/PollTurns.h"
#include "support/LastConnection.h"
#include "support/LoopWatch.h"
#include "utils/AppPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

namespace kit::peer {

namespace {

using Protocols = settings::connection::IReceiverProtocol;

// The searches of one open() or start() on a loaded machine.
constexpr int searchAttempts = 3;

// What the program's own search gives the devices to answer, in ms: each
// family the connection lists in turn (communication::Device), none in the
// terminal mode, which takes the port as it is.
qint64 answerTime(settings::ICollection& collection)
{
    if (collection.common().terminalMode().value())
        return 0;
    qint64 ms = 0;
    // The families are asked one after the other, so their times add up: with both in the list the
    // result is answerMs + confirmMs. Any other entry adds nothing.
    for (Protocols::enum_t const protocol : collection.connection().receiverProtocol().protocols().value()) {
        if (protocol == Protocols::Razero)
            ms += razero::protocol::Confirm::answerMs;
        else if (protocol == Protocols::RazeroModem)
            ms += razero_modem::Protocol::confirmMs;
    }
    return ms;
}

} // namespace

Device::Device(Family family, QString link, QObject* parent)
    : QObject(parent)
    , waitedAtStart_(support::LoopWatch::waitedForProcessorMs())
    , family_(family)
    , link_(std::move(link))
{
    // Starts together with waitedAtStart_, taken above; ownTime() needs both from the same moment.
    clock_.start();
}

Device::~Device()
{
    removeScripts();
    for (auto& instance : instances_) {
        // Cut off first, so that closing the lines below no longer reaches this half-destroyed
        // object through the hub.
        QObject::disconnect(&instance->hub, nullptr, this, nullptr);
        if (instance->socket)
            instance->socket->abort();
        if (instance->connection)
            instance->connection->closeCurrentPort();
    }
}

// Building waits until here, so a link set while the component is being created leads to one build
// and not two.
void Device::componentComplete()
{
    complete_ = true;
    // The program's models come with start().
    if (link_ != QLatin1String("program"))
        reset();
}

void Device::setLink(QString const& link)
{
    if (link == link_)
        return;
    // Stored before reset(), which reads it to decide what to build. Before completion there is
    // nothing to rebuild, so only the signal goes out.
    link_ = link;
    if (complete_)
        reset();
    else
        emit modelsChanged();
}

// Shuts the old instance down while its signals are still connected, then builds the new one. The
// order of the steps below decides which instance current() means at each point.
void Device::reset()
{
    if (built()) {
        Instance& old = current();
        // disconnectDevice() works on current(), which is still the old instance here.
        if (old.socket)
            disconnectDevice();
        if (old.connection)
            old.connection->closeCurrentPort();
        if (old.main)
            emit old.main->closeCurrentPort();
        if (old.link == QLatin1String("fed"))
            emit old.hub.disconnected(); // its timers stop as on a lost link
        // The old instance lives on in the list; from now on its signals no longer change this
        // object's properties or reach the main model.
        QObject::disconnect(&old.hub, nullptr, this, nullptr);
    }
    auto instance = std::make_unique<Instance>();
    Instance& made = *instance;
    // Kept per instance because link_ may already hold the next link when this one is shut down.
    made.link = link_;
    bool const modem = family_ == Family::Modem;
    if (link_ == QLatin1String("program")) {
        {
            // A short-lived collection writes the starting values and is gone, with the file
            // synced, before settings::Model reads it.
            settings::Collection collection(made.settingsPath());
            support::pointLastConnectionAt(collection.connection(), made.far.port());
            collection.connection().receiverProtocol().protocols().setValue({modem ? 1 : 0});
            collection.terminal().config().bufferSize().setValue(bufferSize_);
            collection.sync();
        }
        made.settingsModel = std::make_unique<settings::Model>(made.settingsPath());
        made.models = std::make_unique<communication::Model>(made.hub, made.settingsModel->collection());
        made.main = std::make_unique<::Model>(made.hub, made.settingsModel->collection().connection());
        // The window's part: the settings model hears of the device first.
        connect(made.main.get(), &::Model::connected, made.settingsModel.get(), &settings::Model::connected);
        connect(made.main.get(), &::Model::disconnected, made.settingsModel.get(), &settings::Model::disconnected);
    } else {
        // Without the settings model the instance keeps a collection of its own over the same
        // path.
        made.settings = std::make_unique<settings::Collection>(made.settingsPath());
    }
    if (link_ == QLatin1String("program")) {
        if (modem)
            made.far.actAsRazeroModem();
        else
            made.far.actAsRazeroReceiver();
    }
    // Wired before build(), so whatever the hub reports while build() runs is already recorded.
    wire(made);
    // Added before build(), so current() is the new instance there. The reference made stays good,
    // as the list moves only the pointer.
    instances_.push_back(std::move(instance));
    build(made);
    emit modelsChanged();
    // The new instance has logs and a flag of its own, so each property is announced even if its
    // value happens to be the same.
    emit sentChanged();
    emit errorsChanged();
    emit connectedChanged();
}

// Connects the hub of one instance to this object. The lambdas hold the instance by reference,
// which works because instances stay in the list once they are added.
void Device::wire(Instance& made)
{
    connect(&made.hub, &receiver::Signals::send, this, [this, &made](QByteArray const& bytes) {
        made.sent.append(QString::fromLatin1(bytes));
        // Goes in step with sent: entry i tells in which event line i was sent, and sentInEvents()
        // relies on equal lengths.
        made.sentIn.append(events_.current());
        // Without a socket the bytes are only recorded.
        if (made.socket)
            made.socket->write(bytes);
        emit sentChanged();
        sentBytes(made, bytes);
    });
    connect(&made.hub, &receiver::Signals::error, this, [this, &made](QString const& text) {
        made.errors.append(text);
        emit errorsChanged();
        // Called by name, so the attached object only needs a method "error" taking a string and
        // no particular class.
        if (mainModel_)
            QMetaObject::invokeMethod(mainModel_, "error", Q_ARG(QString, text));
    });
    connect(&made.hub, &receiver::Signals::message, this, [this](QString const& text) {
        if (mainModel_)
            QMetaObject::invokeMethod(mainModel_, "message", Q_ARG(QString, text));
    });
    connect(&made.hub, &receiver::Signals::withdrawn, this, [this](QString const& text) {
        if (mainModel_)
            QMetaObject::invokeMethod(mainModel_, "withdraw", Q_ARG(QString, text));
    });
    connect(&made.hub, &receiver::Signals::connected, this, [this, &made] {
        made.connected = true;
        emit connectedChanged();
    });
    connect(&made.hub, &receiver::Signals::disconnected, this, [this, &made] {
        made.connected = false;
        emit connectedChanged();
    });
}

// Does nothing here; wire() calls it after each send, when the bytes are already logged and handed
// to the socket.
void Device::sentBytes(Instance&, QByteArray const&)
{
}

// The test that open() uses to tell whether its search has succeeded.
bool Device::found(Instance const& instance) const
{
    return instance.connected;
}

QObject* Device::settingsModel() const
{
    return built() ? current().settingsModel.get() : nullptr;
}

QObject* Device::mainModel() const
{
    return built() ? current().main.get() : nullptr;
}

QObject* Device::communicationModel() const
{
    return built() ? current().models.get() : nullptr;
}

QObject* Device::satSystems() const
{
    if (!built())
        return nullptr;
    Instance& instance = current();
    // Built at the first request and then kept, so repeated reads give the same object for this
    // instance.
    if (!instance.systems)
        instance.systems = std::make_unique<settings::model::satellites::Systems>(instance.collection().satellites());
    return instance.systems.get();
}

QUrl Device::folder() const
{
    if (!built())
        return {};
    // The program's link writes its own files (logs) beside its settings.
    QTemporaryDir const& dir = current().main ? current().dir : current().downloads;
    return QUrl::fromLocalFile(dir.path());
}

bool Device::connected() const
{
    return built() && current().connected;
}

QStringList Device::sent() const
{
    return built() ? current().sent : QStringList();
}

QStringList Device::errors() const
{
    return built() ? current().errors : QStringList();
}

void Device::clearSent()
{
    if (!built())
        return;
    current().sent.clear();
    // Cleared together with sent, or the event numbers would belong to the wrong lines.
    current().sentIn.clear();
    current().errors.clear();
    emit sentChanged();
    emit errorsChanged();
}

int Device::sentCount(QString const& line) const
{
    // Compares whole entries, each being one send; count() looks for a part inside the received
    // bytes instead.
    return int(sent().count(line));
}

int Device::currentEvent() const
{
    return events_.current();
}

int Device::requestsAtDevice() const
{
    return built() ? int(receiver::data::control::PollTurns::of(current().hub).atDevice()) : 0;
}

qint64 Device::ownTime() const
{
    // Takes out the time the thread spent waiting for a processor: 500 ms on the clock with 120 ms
    // of waiting since the start gives 380 ms.
    return clock_.elapsed() - (support::LoopWatch::waitedForProcessorMs() - waitedAtStart_);
}

QList<int> Device::sentInEvents(QString const& line) const
{
    QList<int> events;
    if (!built())
        return events;
    Instance const& instance = current();
    for (qsizetype i = 0; i < instance.sent.size(); ++i) {
        // Gives one number for each send, repeats included: a line sent twice in event 7 and once
        // in event 9 yields 7, 7, 9.
        if (instance.sent.at(i) == line)
            events.append(instance.sentIn.at(i));
    }
    return events;
}

void Device::attach(QObject* mainModel)
{
    mainModel_ = mainModel;
}

bool Device::connectDevice()
{
    Instance& instance = current();
    if (instance.socket)
        return true;
    // The count from before tells this connection from earlier ones: if the device has seen 2, the
    // wait below is for the third.
    int const before = instance.far.connections();
    openSocket(instance);
    if (!instance.socket->waitForConnected(3000) || !instance.far.waitConnections(before + 1))
        return false;
    // received() then starts at the beginning of the device's buffer again.
    instance.mark = 0;
    // No search runs on this path, so the hub is told of the connection by hand, and only when
    // both ends have it.
    emit instance.hub.connected();
    return true;
}

void Device::openSocket(Instance& instance)
{
    auto* socket = new QTcpSocket(this);
    instance.socket = socket;
    Instance* const raw = &instance;
    connect(socket, &QTcpSocket::readyRead, this, [raw, socket] {
        // Reads all that is there in one block, so a block may hold part of a message or several;
        // the receiving side has to put them together.
        QByteArray const block = socket->readAll();
        if (!block.isEmpty())
            emit raw->hub.responsedRawData(block);
    });
    socket->connectToHost(QHostAddress::LocalHost, instance.far.port());
}

void Device::disconnectDevice()
{
    Instance& instance = current();
    if (!instance.socket)
        return;
    // The socket goes first, so that anything sent in answer to the signal is only recorded.
    closeSocket(instance);
    emit instance.hub.disconnected();
}

// Expects an open socket. With flush, close() still tries to send waiting bytes; without it,
// abort() throws them away.
void Device::closeSocket(Instance& instance, bool flush)
{
    QTcpSocket* const socket = instance.socket;
    // Cleared before closing, so a send that happens meanwhile does not write to the dying socket.
    instance.socket = nullptr;
    socket->disconnect(this);
    if (flush)
        socket->close();
    else
        socket->abort();
    // Deleted by the event loop and not at once, since this may run inside one of the socket's own
    // signals.
    socket->deleteLater();
}

bool Device::open()
{
    Instance& instance = current();
    if (found(instance))
        return true;
    instance.mark = 0;
    Communication& connection = *instance.connection;
    // Before a new try the port is closed and the last connection is pointed at the device again,
    // so openLastPort() reaches it whatever the failed try left in the settings.
    return search(
        instance, [&connection] { connection.openLastPort(); }, [this, &instance] { return found(instance); },
        [&instance, &connection] {
            connection.closeCurrentPort();
            support::pointLastConnectionAt(instance.collection().connection(), instance.far.port());
        });
}

// Opens the port and waits for success or for an error, up to three times. A retry is made only
// when the failure can be blamed on a busy machine; otherwise the first verdict stands, so a test
// that expects a failure gets it quickly.
bool Device::search(Instance& instance, std::function<void()> const& openPort, std::function<bool()> const& isFound,
                    std::function<void()> const& again)
{
    qint64 const answering = answerTime(instance.collection());
    // The search's verdict comes by the program's own timers: opening the
    // port, then each family's wait for its answer.
    int const searching = int(connection::port::Network::connectTimeout + answering);
    for (int attempt = 0; attempt < searchAttempts; ++attempt) {
        if (attempt > 0)
            again();
        // An error added beyond this count is taken as the verdict of the search, so older errors
        // do not end the wait.
        qsizetype const errors = instance.errors.size();
        QElapsedTimer clock;
        clock.start();
        qint64 const waited = support::LoopWatch::waitedForProcessorMs();
        openPort();
        // A real event loop, as in the program: the search's steps and the
        // device's answer follow each other at once, not a sleep apart.
        support::LoopWatch::runUntilOwnTime([&] { return isFound() || instance.errors.size() > errors; },
                                            searching);
        if (isFound())
            return true;
        // No new error means that the search gave no verdict in its own time, which another try
        // would not explain. After the last try the errors are left for the test to see.
        if (instance.errors.size() == errors || attempt + 1 == searchAttempts)
            return false;
        // Searched again when the device was asked (its answer goes out from
        // this thread, after the verdict when the thread was held), or when
        // the thread waited for a processor so long that the search had less
        // than the device's time of the program's own time.
        qint64 const own = clock.elapsed() - (support::LoopWatch::waitedForProcessorMs() - waited);
        // With an answering time of 1000 ms, 1400 ms on the clock and 600 ms of waiting leave 800
        // ms of own time: too little, so the search runs again even if the device was never asked.
        if (instance.far.received().isEmpty() && own >= answering)
            return false;
        // Drops what the failed try added, so the test sees only the errors of the last try: with
        // 2 before and 3 now, 2 remain.
        instance.errors.resize(errors);
        emit errorsChanged();
    }
    return false;
}

void Device::close()
{
    current().connection->closeCurrentPort();
}

bool Device::start(int bufferSize)
{
    if (link_ != QLatin1String("program"))
        setLink(QStringLiteral("program"));
    // Must be set before reset(), which writes it to the settings file that the new models read.
    bufferSize_ = bufferSize;
    // Runs even when setLink() has just built an instance, because that one was made with the
    // former buffer size.
    reset();
    Instance& instance = current();
    ::Model& main = *instance.main;
    bool const connected = search(
        instance, [&main] { emit main.openLastPort(); }, [&main] { return main.isConnected(); },
        [&instance, &main] {
            emit main.closeCurrentPort();
            support::pointLastConnectionAt(instance.settingsModel->collection().connection(), instance.far.port());
        });
    // The device model of the family is built as its view set would build
    // it; what it and the device search send on their own is over before
    // the test starts.
    if (family_ == Family::Modem)
        instance.models->razeroModemModel();
    else
        instance.models->razeroModel();
    // Waits for 400 ms without new bytes and gives up after about 3 s. If bytes arrive in the
    // second turn, the count starts again and the loop ends after the sixth at the earliest.
    for (int quiet = 0, waited = 0; quiet < 4 && waited < 30; ++waited) {
        qsizetype const before = instance.far.received().size();
        QTest::qWait(100);
        quiet = instance.far.received().size() == before ? quiet + 1 : 0;
    }
    // From here on the tests see only what they caused themselves.
    mark();
    return connected;
}

void Device::answer(QString const& request, QString const& reply)
{
    current().far.answer(request.toLatin1(), reply.toLatin1());
}

void Device::forget()
{
    current().far.forget();
}

QString Device::received() const
{
    return built() ? QString::fromLatin1(current().received()) : QString();
}

QString Device::receivedHex() const
{
    return built() ? QString::fromLatin1(current().received().toHex()) : QString();
}

int Device::count(QString const& part) const
{
    // Counts from the mark on, overlapping matches included.
    return built() ? int(current().received().count(part.toLatin1())) : 0;
}

void Device::mark()
{
    if (built())
        current().mark = current().far.received().size();
}

bool Device::waitReceived(QString const& text, int ms) const
{
    if (!built())
        return false;
    QByteArray const part = text.toUtf8();
    Instance const& instance = current();
    // The bytes are looked at afresh on each check, and events are handled in between, so the
    // device can go on reading.
    return QTest::qWaitFor([&] { return instance.received().contains(part); }, ms);
}

bool Device::peerConnected() const
{
    return built() && current().far.connected();
}

void Device::dropLine()
{
    if (built())
        current().far.close();
}

void Device::write(QString const& text)
{
    if (built())
        current().far.write(text.toUtf8());
}

void Device::writeHex(QString const& hex)
{
    if (built())
        current().far.write(QByteArray::fromHex(hex.toLatin1()));
}

void Device::writeRandom(int size)
{
    // Emptied first, so without an instance fileHoldsStream() compares with nothing rather than
    // with an older stream.
    streamed_.clear();
    if (!built())
        return;
    auto* const random = QRandomGenerator::global();
    streamed_.resize(size);
    for (char& c : streamed_)
        c = char(random->bounded(256));
    for (qsizetype at = 0; at < streamed_.size();) {
        // A block has 1 to 16383 bytes, the last one at most what is left: 10000 bytes with draws
        // of 7000 and 5000 go out as 7000 and 3000.
        qsizetype const block = qMin<qsizetype>(random->bounded(1, 16384), streamed_.size() - at);
        current().far.write(streamed_.mid(at, block));
        at += block;
        // Lets the program read between blocks, so it meets the stream in pieces and not as one
        // lump.
        QCoreApplication::processEvents();
    }
}

void Device::deliver(QByteArray const& bytes)
{
    Instance& instance = current();
    // With a socket, a connection or the main model, the bytes take the way over the device's
    // line. Without these there is no line to read from, so they go straight into the hub.
    if (instance.socket || instance.connection || instance.main)
        instance.far.write(bytes);
    else
        emit instance.hub.responsedRawData(bytes);
}

QString Device::readFile(QUrl const& file) const
{
    QFile local(file.toLocalFile());
    if (!local.open(QIODevice::ReadOnly))
        return {};
    // A file that cannot be opened and an empty file both give an empty string.
    return QString::fromLatin1(local.readAll());
}

bool Device::writeFile(QUrl const& file, QString const& body) const
{
    QFile local(file.toLocalFile());
    // Opening this way empties an existing file. Latin-1 has one byte per character, so the number
    // of bytes written can be compared with the length of the text.
    return local.open(QIODevice::WriteOnly) && local.write(body.toLatin1()) == body.size();
}

bool Device::fileExists(QUrl const& file) const
{
    return QFileInfo::exists(file.toLocalFile());
}

qint64 Device::fileSize(QUrl const& file) const
{
    // Gives 0 for a missing file as well as for an empty one.
    return QFileInfo(file.toLocalFile()).size();
}

bool Device::fileHoldsStream(QUrl const& file) const
{
    QFile local(file.toLocalFile());
    // False also when the file cannot be opened, even if nothing was streamed.
    return local.open(QIODevice::ReadOnly) && local.readAll() == streamed_;
}

QStringList Device::entries(QUrl const& folder) const
{
    // Hidden files and folders are listed too, so leftovers show up; sorting by name gives tests a
    // fixed order.
    return QDir(folder.toLocalFile()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool Device::makeFolder(QUrl const& folder) const
{
    return QDir().mkpath(folder.toLocalFile());
}

QUrl Device::unwritable() const
{
    // Nothing here creates the folder "none", and opening a file does not create it either, so
    // writing to this path fails.
    return built() ? QUrl::fromLocalFile(current().dir.filePath(QStringLiteral("none/x.txt"))) : QUrl();
}

QString Device::settingsText() const
{
    if (!built())
        return {};
    // Values may still be waiting in memory, so they are written out before the file is read. The
    // program's link has no collection here, and its file is read as it stands.
    if (current().settings)
        current().settings->sync();
    QFile file(current().settingsPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString Device::scriptPath(QString const& name) const
{
    bool const modem = family_ == Family::Modem;
    QString const family = modem ? QStringLiteral("razeroModem") : QStringLiteral("razero");
    QString const folder = utils::AppPath::assets(QStringLiteral("scripts/%1").arg(family));
    // Makes the folder on demand; removing a script therefore also leaves the folder in place.
    QDir().mkpath(folder);
    return QDir(folder).filePath(name + (modem ? QStringLiteral(".olms") : QStringLiteral(".ols")));
}

bool Device::writeScript(QString const& name, QByteArray const& content)
{
    QFile file(scriptPath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Noted as soon as the file exists, so that a failed write is cleaned up as well.
    scripts_.append(file.fileName());
    return file.write(content) == content.size();
}

void Device::removeScript(QString const& name)
{
    // The path stays in the list; removing it again later finds no file and does no harm.
    QFile::remove(scriptPath(name));
}

void Device::removeScripts()
{
    for (QString const& path : std::as_const(scripts_))
        QFile::remove(path);
    // Forgets the paths, so the destructor does not delete a file made again later by someone
    // else.
    scripts_.clear();
}

} // namespace kit::peer
