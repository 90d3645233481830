#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace kit {

// The terminal's real models as the program builds them (the settings model
// over a throw-away settings file, the main model with the live connection,
// the communication model with the device models and the raw-data logging),
// connected over TCP to a scripted device on 127.0.0.1. Tests hand
// `settingsModel`, `mainModel` and `communicationModel` to the harness in
// place of the stand-ins, then check the bytes the device received.
class TerminalPeer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* settingsModel READ settingsModel NOTIFY modelsChanged)
    Q_PROPERTY(QObject* mainModel READ mainModel NOTIFY modelsChanged)
    Q_PROPERTY(QObject* communicationModel READ communicationModel NOTIFY modelsChanged)

public:
    explicit TerminalPeer(QObject* parent = nullptr);
    ~TerminalPeer() override;

    QObject* settingsModel() const;
    QObject* mainModel() const;
    QObject* communicationModel() const;

    // Fresh models over fresh settings (the output keeping bufferSize
    // characters), a device of the family ("razero" or "razeroModem") on a
    // new port, the connection opened; true once the device is recognised.
    // The models made before stay alive until the peer goes.
    Q_INVOKABLE bool start(QString const& family, int bufferSize = 100000);
    // Everything the device received after the last mark, as Latin-1 text
    // and as hex digits ("2b2b2b").
    Q_INVOKABLE QString received() const;
    Q_INVOKABLE QString receivedHex() const;
    Q_INVOKABLE void mark();
    // The device closes the line; the program hears of it as of a device
    // that has gone.
    Q_INVOKABLE void dropLine();
    Q_INVOKABLE bool waitReceived(QString const& text, int ms = 3000) const;
    // The device sends the text as UTF-8, or the bytes given as hex digits.
    Q_INVOKABLE void write(QString const& text);
    Q_INVOKABLE void writeHex(QString const& hex);
    // The device sends size random bytes in blocks of random sizes, letting
    // the event loop turn between them; `streamed` keeps what was sent.
    Q_INVOKABLE void writeRandom(int size);
    // The local file at url holds exactly what writeRandom sent.
    Q_INVOKABLE bool fileHoldsStream(QUrl const& url) const;
    Q_INVOKABLE qint64 fileSize(QUrl const& url) const;
    Q_INVOKABLE bool fileExists(QUrl const& url) const;
    // A scratch folder of the test, as a URL, and an unwritable path in it.
    Q_INVOKABLE QUrl folder() const;
    Q_INVOKABLE QUrl unwritable() const;
    // A script file of the family in the program's script folder; the
    // scripts written are removed with the peer or by removeScripts().
    Q_INVOKABLE bool writeScript(QString const& family, QString const& name, QByteArray const& content);
    Q_INVOKABLE void removeScripts();
    // The script's file goes while the program still lists it.
    Q_INVOKABLE void removeScript(QString const& family, QString const& name);

signals:
    void modelsChanged();

private:
    struct Instance;

    static QString scriptPath(QString const& family, QString const& name);

    std::vector<std::unique_ptr<Instance>> instances_;
    QByteArray streamed_;
    QStringList scripts_;
};

} // namespace kit
