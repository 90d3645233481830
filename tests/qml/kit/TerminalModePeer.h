#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace kit {

// A device on 127.0.0.1 that streams NMEA on its own, reached through the
// program's own connection with the terminal switch on (no device search),
// and the real terminal-mode models over throw-away settings. Tests hand
// the models to the views, make the device send sentences, and read back
// what the device got (Latin-1).
class TerminalModePeer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* terminalMode READ terminalMode CONSTANT)
    Q_PROPERTY(QObject* distToLast READ distToLast CONSTANT)
    Q_PROPERTY(QObject* scatterPlot READ scatterPlot CONSTANT)
    Q_PROPERTY(QObject* ntripClient READ ntripClient CONSTANT)
    Q_PROPERTY(QObject* nmea READ nmea CONSTANT)
    Q_PROPERTY(QObject* meas READ meas CONSTANT)
    Q_PROPERTY(QObject* satellites READ satellites CONSTANT)
    // The satellite systems over the same settings, for
    // `SettingsModel.satSystems`.
    Q_PROPERTY(QObject* satSystems READ satSystems CONSTANT)
    Q_PROPERTY(QStringList errors READ errors NOTIFY errorsChanged)

public:
    explicit TerminalModePeer(QObject* parent = nullptr);
    ~TerminalModePeer() override;

    // The real `CommunicationModel.terminalModeModel`.
    QObject* terminalMode() const;
    QObject* distToLast() const;
    QObject* scatterPlot() const;
    QObject* ntripClient() const;
    QObject* nmea() const;
    QObject* meas() const;
    QObject* satellites() const;
    QObject* satSystems() const;
    QStringList errors() const;

    // Opens the connection and waits (a few seconds at most) until it is in
    // the terminal mode.
    Q_INVOKABLE bool open();
    Q_INVOKABLE void close();
    // The device sends the NMEA sentence around body ("GPGGA,...").
    Q_INVOKABLE void sendSentence(QString const& body);
    // Everything the device got on the current connection.
    Q_INVOKABLE QString received() const;

signals:
    void errorsChanged();

private:
    struct Instance;
    std::unique_ptr<Instance> const m;
};

} // namespace kit
