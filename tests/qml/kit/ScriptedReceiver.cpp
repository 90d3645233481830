/*
 * Runs the real protocol and communication models against a scripted peer and a small web server.
 * Each `reset` builds a complete `Instance` with its own settings, hub, models and servers, and
 * the other methods work on the current one. Commands leave the models through the hub, are
 * recorded in `sent` and written to the socket if there is one; replies return through the socket,
 * or directly through `feed`. Tests set up answers and files first, then call `connectDevice`.
 */
#include "kit/ScriptedReceiver.h"

#include "communication/Model.h"
#include "razero/Protocol.h"
#include "razero/data/files/WebServer.h"
#include "receiver/IProtocolObserver.h"
#include "receiver/Signals.h"
#include "settings/Collection.h"
#include "support/ScriptedPeer.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace kit {

namespace {

// The protocol is already confirmed here: nothing to hear.
class Confirmed : public receiver::IProtocolObserver
{
public:
    void confirmOccured(settings::connection::IReceiverProtocol::enum_t) override {}
    void confirmFailed() override {}
};

QByteArray bytes(QString const& text)
{
    return text.toLatin1();
}

} // namespace

// The hub and observer stand above the protocol and models that refer to them, so they are
// destroyed after them. The settings, protocol and models are pointers because `reset` builds them
// step by step.
struct ScriptedReceiver::Instance
{
    QTemporaryDir dir;
    QTemporaryDir downloads;
    std::unique_ptr<settings::Collection> settings;
    receiver::Signals hub;
    Confirmed observer;
    std::unique_ptr<razero::Protocol> protocol;
    std::unique_ptr<communication::Model> models;
    support::ScriptedPeer peer;
    WebServer web;
    QPointer<QTcpSocket> socket;
    QStringList sent;
    QStringList errors;
};

ScriptedReceiver::ScriptedReceiver(QObject* parent)
    : QObject(parent)
{
    reset();
}

ScriptedReceiver::~ScriptedReceiver()
{
    // The sockets are children of this object and would outlive `instances_`; they are closed
    // while the hubs their handlers use still exist.
    for (auto& instance : instances_) {
        if (instance->socket)
            instance->socket->abort();
    }
}

void ScriptedReceiver::reset()
{
    // On the call from the constructor there is no instance to disconnect yet.
    if (!instances_.empty())
        disconnectDevice();
    auto instance = std::make_unique<Instance>();
    instance->settings = std::make_unique<settings::Collection>(instance->dir.filePath(QStringLiteral("settings.ini")));
    instance->protocol = std::make_unique<razero::Protocol>(instance->hub, instance->observer);
    instance->models = std::make_unique<communication::Model>(instance->hub, *instance->settings);
    // Stays valid after the move below, which passes on ownership but leaves the object in place.
    // The handlers keep to their own instance, so a late command from an old one does not land in
    // the new list.
    Instance* const raw = instance.get();
    connect(&raw->hub, &receiver::Signals::send, this, [this, raw](QByteArray const& command) {
        // Recorded before the socket is checked: a command sent while disconnected is listed in
        // `sent` but never reaches the peer.
        raw->sent.append(QString::fromLatin1(command));
        if (raw->socket)
            raw->socket->write(command);
        emit sentChanged();
    });
    connect(&raw->hub, &receiver::Signals::error, this, [this, raw](QString const& text) {
        raw->errors.append(text);
        emit sentChanged();
    });
    // Added before the signals, as their handlers read the getters. Earlier instances stay in the
    // list, so model pointers that a view still holds remain valid.
    instances_.push_back(std::move(instance));
    emit modelsChanged();
    emit sentChanged();
}

QObject* ScriptedReceiver::razeroModel() const
{
    return current().models->razeroModel();
}

QObject* ScriptedReceiver::connectionModel() const
{
    return current().models->connectionModel();
}

QStringList ScriptedReceiver::sent() const
{
    return current().sent;
}

QStringList ScriptedReceiver::errors() const
{
    return current().errors;
}

QUrl ScriptedReceiver::folder() const
{
    return QUrl::fromLocalFile(current().downloads.path());
}

bool ScriptedReceiver::connectDevice()
{
    Instance& instance = current();
    if (instance.socket)
        return true;
    // Counted before connecting, so the wait below is for this connection: with 1 so far it waits
    // for 2.
    int const before = instance.peer.connections();
    auto* socket = new QTcpSocket(this);
    instance.socket = socket;
    Instance* const raw = &instance;
    connect(socket, &QTcpSocket::readyRead, this, [raw, socket] {
        QByteArray const block = socket->readAll();
        if (!block.isEmpty())
            emit raw->hub.responsedRawData(block);
    });
    socket->connectToHost(QHostAddress::LocalHost, instance.peer.port());
    if (!socket->waitForConnected(3000) || !instance.peer.waitConnections(before + 1))
        return false;
    // Only now, with the socket open, so that the models' first commands can be written.
    emit instance.hub.connected();
    return true;
}

void ScriptedReceiver::disconnectDevice()
{
    Instance& instance = current();
    if (!instance.socket)
        return;
    QTcpSocket* const socket = instance.socket;
    // Cleared and disconnected before the abort, so no handler runs for the closing socket and
    // commands sent from here on are only recorded. `deleteLater` allows for a call from within
    // one of the socket's own signals.
    instance.socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    emit instance.hub.disconnected();
}

void ScriptedReceiver::answer(QString const& request, QString const& reply)
{
    current().peer.answer(bytes(request), bytes(reply));
}

QString ScriptedReceiver::frame(QString const& prefix, QString const& what, QString const& body)
{
    return QString::fromLatin1(support::ScriptedPeer::razeroAnswer(bytes(prefix), bytes(what), bytes(body)));
}

QString ScriptedReceiver::confirmation(QString const& prefix, bool ok)
{
    return QString::fromLatin1(support::ScriptedPeer::razeroConfirmation(bytes(prefix), ok));
}

void ScriptedReceiver::feed(QString const& text)
{
    // Goes past the socket, so it works without a connection and needs no scripted request.
    emit current().hub.responsedRawData(bytes(text));
}

QString ScriptedReceiver::received() const
{
    // What arrived at the peer, whereas `sent` lists what the models asked to send.
    return QString::fromLatin1(current().peer.received());
}

void ScriptedReceiver::clearSent()
{
    current().sent.clear();
    current().errors.clear();
    emit sentChanged();
}

void ScriptedReceiver::overNetwork()
{
    auto& connection = current().settings->connection();
    // Both values go into this instance's own settings, so the next `reset` starts without them.
    connection.port().network().lastConnection().tcp().host().setValue(current().web.host());
    connection.source().lastConnection().setValue(settings::connection::ISource::Network);
}

void ScriptedReceiver::serveFile(QString const& name, QString const& body, bool slow)
{
    current().web.add(bytes(name), {bytes(body), slow ? WebServer::Way::Slow : WebServer::Way::Whole, {}});
}

QStringList ScriptedReceiver::webPaths() const
{
    QStringList paths;
    for (QByteArray const& path : current().web.paths())
        paths.append(QString::fromLatin1(path));
    return paths;
}

QString ScriptedReceiver::read(QUrl const& file) const
{
    QFile local(file.toLocalFile());
    // A file that can't be opened reads as empty, just like an empty one; `exists` tells them
    // apart.
    if (!local.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(local.readAll());
}

bool ScriptedReceiver::write(QUrl const& file, QString const& body) const
{
    QFile local(file.toLocalFile());
    // Replaces existing content. Bytes written are compared with characters, which works because
    // Latin-1 uses one byte for each: "abc" must give 3.
    return local.open(QIODevice::WriteOnly) && local.write(bytes(body)) == body.size();
}

bool ScriptedReceiver::exists(QUrl const& file) const
{
    return QFile::exists(file.toLocalFile());
}

QStringList ScriptedReceiver::entries(QUrl const& folder) const
{
    // Hidden entries are included, and sorting by name gives tests a fixed order to compare with.
    return QDir(folder.toLocalFile()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool ScriptedReceiver::makeFolder(QUrl const& folder) const
{
    // Creates missing parents too, and succeeds if the folder already exists.
    return QDir().mkpath(folder.toLocalFile());
}

} // namespace kit
