#pragma once

#include "kit/peer/Device.h"

namespace kit {

// A device on 127.0.0.1 that streams NMEA on its own, reached through the
// program's own connection with the terminal switch on (no device search:
// the "search" link, the only one it has), and the real terminal-mode
// models over throw-away settings. Tests hand the models to the views, make
// the device send sentences (`sentence`), and read back what it got.
class NmeaPeer : public peer::Device
{
    Q_OBJECT
    // The real `CommunicationModel.terminalModeModel` and its parts.
    Q_PROPERTY(QObject* terminalMode READ terminalMode NOTIFY modelsChanged)
    Q_PROPERTY(QObject* distToLast READ distToLast NOTIFY modelsChanged)
    Q_PROPERTY(QObject* scatterPlot READ scatterPlot NOTIFY modelsChanged)
    Q_PROPERTY(QObject* ntripClient READ ntripClient NOTIFY modelsChanged)
    Q_PROPERTY(QObject* nmea READ nmea NOTIFY modelsChanged)
    Q_PROPERTY(QObject* meas READ meas NOTIFY modelsChanged)
    Q_PROPERTY(QObject* satellites READ satellites NOTIFY modelsChanged)

public:
    explicit NmeaPeer(QObject* parent = nullptr);
    ~NmeaPeer() override;

    QObject* terminalMode() const;
    QObject* distToLast() const;
    QObject* scatterPlot() const;
    QObject* ntripClient() const;
    QObject* nmea() const;
    QObject* meas() const;
    QObject* satellites() const;

    // The device sends the NMEA sentence around body ("GPGGA,...").
    Q_INVOKABLE void sentence(QString const& body);

protected:
    void build(peer::Instance& instance) override;
    // Open once the connection is in the terminal mode.
    bool found(peer::Instance const& instance) const override;
};

} // namespace kit
