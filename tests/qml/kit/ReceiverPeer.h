#pragma once

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace kit {

// A Razero receiver behind the real receiver model: the hub, the receiver's
// protocol object and `razero::Model` over throw-away settings. What the
// models send is kept line by line in `sent`; the receiver's bytes reach the
// models only through the protocol (`feed`, `answer`, `sentence`), and a
// scripted rule answers a sent line by itself. `attach(mainModel)` ties the
// hub's connected/disconnected to the stand-in main model and forwards the
// hub's errors and messages to its status line.
class ReceiverPeer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ model NOTIFY modelChanged)
    Q_PROPERTY(QStringList sent READ sent NOTIFY sentChanged)

public:
    explicit ReceiverPeer(QObject* parent = nullptr);
    ~ReceiverPeer() override;

    QObject* model() const;
    QStringList sent() const { return sent_; }

    // A fresh receiver model over fresh settings, no rules; older models stay
    // alive (views may still hold them) until the peer goes.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void attach(QObject* mainModel);
    Q_INVOKABLE void clearSent();
    Q_INVOKABLE int count(QString const& line) const;
    // Raw bytes as the port delivered them (Latin-1).
    Q_INVOKABLE void feed(QString const& bytes);
    // A framed answer "$<prefix>$ANS,GET,<what>,<size>\r\n<body>*<sum>\r\n".
    Q_INVOKABLE void answer(QString const& prefix, QString const& what, QString const& body);
    // "$<prefix>$ANS,CMD,OK" or "...,FAILED".
    Q_INVOKABLE void confirm(QString const& prefix, bool ok);
    // An NMEA sentence from its address and fields ("GPGGA,...").
    Q_INVOKABLE void sentence(QString const& content);
    // Whenever exactly `line` is sent, the receiver answers `prefix`/`body`
    // (framed as by answer(), or as by confirm() for "ANS,CMD,OK" and
    // "ANS,CMD,FAILED"); an empty body removes the rule.
    Q_INVOKABLE void script(QString const& line, QString const& prefix, QString const& body);
    // The settings file as text, for checks of what is stored.
    Q_INVOKABLE QString settingsText() const;

    static QByteArray confirmation(QByteArray const& prefix, bool ok);
    static QByteArray frame(QByteArray const& prefix, QByteArray const& what, QByteArray const& body);

signals:
    void modelChanged();
    void sentChanged();

private slots:
    void deviceConnected();
    void deviceDisconnected();

private:
    struct Instance;

    Instance& current() const { return *instances_.back(); }
    void sentLine(QByteArray const& line);

    std::vector<std::unique_ptr<Instance>> instances_;
    QStringList sent_;
    QObject* mainModel_ = nullptr;
};

} // namespace kit
