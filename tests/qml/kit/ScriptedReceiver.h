#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

namespace kit {

// A Razero receiver on 127.0.0.1 behind the program's own models: the
// communication model over throw-away settings and a hub whose commands go
// over a real TCP connection to a scripted peer, whose answers come back as
// raw blocks through the Razero protocol. A web server on 127.0.0.1 stands
// for the receiver's file downloads. Tests hand `razeroModel` and
// `connectionModel` to the views as `CommunicationModel`'s.
//
// Texts that carry bytes (requests, replies, file bodies) are Latin-1: one
// character per byte.
class ScriptedReceiver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* razeroModel READ razeroModel NOTIFY modelsChanged)
    Q_PROPERTY(QObject* connectionModel READ connectionModel NOTIFY modelsChanged)
    Q_PROPERTY(QStringList sent READ sent NOTIFY sentChanged)
    Q_PROPERTY(QStringList errors READ errors NOTIFY sentChanged)
    Q_PROPERTY(QUrl folder READ folder NOTIFY modelsChanged)

public:
    explicit ScriptedReceiver(QObject* parent = nullptr);
    ~ScriptedReceiver() override;

    QObject* razeroModel() const;
    QObject* connectionModel() const;
    // Every command the models sent, in order.
    QStringList sent() const;
    // Every error text the models put on the hub (for the status line).
    QStringList errors() const;
    // An empty folder for downloads, new with every reset.
    QUrl folder() const;

    // Fresh settings, models, peer and web server. The earlier ones stay
    // alive (views may still hold them) until this object goes.
    Q_INVOKABLE void reset();
    // The link opens (the peer sees the connection) and the hub reports it;
    // false when the peer was not reached.
    Q_INVOKABLE bool connectDevice();
    // The link closes and the hub reports it. The models stay.
    Q_INVOKABLE void disconnectDevice();
    // From now on the peer answers request with reply whenever it gets it.
    Q_INVOKABLE void answer(QString const& request, QString const& reply);
    // A framed answer "$<prefix>$ANS,GET,<what>,<size>\r\n<body>*<sum>\r\n".
    Q_INVOKABLE static QString frame(QString const& prefix, QString const& what, QString const& body);
    // A framed confirmation "$<prefix>$ANS,CMD,OK" (or FAILED) with its sum.
    Q_INVOKABLE static QString confirmation(QString const& prefix, bool ok);
    // Raw bytes as if the receiver had sent them.
    Q_INVOKABLE void feed(QString const& bytes);
    // Everything the peer received on the current connection.
    Q_INVOKABLE QString received() const;
    Q_INVOKABLE void clearSent();

    // The last connection becomes a network connection to the web server.
    Q_INVOKABLE void overNetwork();
    // The web server offers name with body: whole, or (slow) half of it
    // and then nothing more.
    Q_INVOKABLE void serveFile(QString const& name, QString const& body, bool slow);
    // Request paths the web server got, as on the wire.
    Q_INVOKABLE QStringList webPaths() const;

    // Local files, for the download checks.
    Q_INVOKABLE QString read(QUrl const& file) const;
    Q_INVOKABLE bool write(QUrl const& file, QString const& body) const;
    Q_INVOKABLE bool exists(QUrl const& file) const;
    Q_INVOKABLE QStringList entries(QUrl const& folder) const;
    Q_INVOKABLE bool makeFolder(QUrl const& folder) const;

signals:
    void modelsChanged();
    void sentChanged();

private:
    struct Instance;

    Instance& current() const { return *instances_.back(); }

    std::vector<std::unique_ptr<Instance>> instances_;
};

} // namespace kit
