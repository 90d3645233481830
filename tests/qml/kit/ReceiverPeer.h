#pragma once

#include "kit/peer/Device.h"

namespace kit {

// A Razero receiver on 127.0.0.1 and the program's own models of it
// (`razeroModel`, `connectionModel`), over one of the links of every
// scripted device (peer::Device: "socket", the default, "search",
// "program") or "fed": no line at all, the models' commands kept in `sent`
// and the receiver's bytes put straight into the hub, where they go through
// the Razero protocol as a port's would (`feed`, `sendFrame`, `confirm`,
// `sentence`); `attach(mainModel)` then ties the stand-in main model's
// connection events to the hub as well. A web server on 127.0.0.1 stands
// for the receiver's file downloads.
class ReceiverPeer : public peer::Device
{
    Q_OBJECT
    Q_PROPERTY(QObject* razeroModel READ razeroModel NOTIFY modelsChanged)
    Q_PROPERTY(QObject* connectionModel READ connectionModel NOTIFY modelsChanged)

public:
    explicit ReceiverPeer(QObject* parent = nullptr);
    ~ReceiverPeer() override;

    QObject* razeroModel() const;
    QObject* connectionModel() const;

    Q_INVOKABLE void attach(QObject* mainModel) override;
    // In the fed link a rule answers exactly the line sent.
    Q_INVOKABLE void answer(QString const& request, QString const& reply) override;
    // Whenever `line` is sent, the receiver answers `prefix`/`body` (framed
    // as by frame(), or as by confirmation() for "ANS,CMD,OK" and
    // "ANS,CMD,FAILED"); an empty body removes the rule (fed link).
    Q_INVOKABLE void script(QString const& line, QString const& prefix, QString const& body);
    // ... answers the NMEA sentence around body ("GPGGA,...").
    Q_INVOKABLE void answerSentence(QString const& request, QString const& body);
    // ... confirms every set command "$<prefix>$SET,..." with "ANS,CMD,OK".
    Q_INVOKABLE void confirmSet(QString const& prefix);
    // From now on the rules' answers come as from a slow receiver: one
    // command at a time, in the order the commands came, each `ms` after
    // the receiver started on it; a command no rule answers takes none of
    // its time (fed link).
    Q_INVOKABLE void answerSlowly(int ms);
    // Answers the SA6 request with these fields and the mask read with this
    // value, and confirms every mask set: a receiver for the gallery.
    Q_INVOKABLE void playReceiver(QString const& fields, QString const& maskValue);

    // Raw bytes as the port delivered them, straight into the hub.
    Q_INVOKABLE void feed(QString const& bytes);
    // The receiver sends now: a framed answer, a confirmation, an NMEA
    // sentence from its address and fields ("GPGGA,..."), an SA6 message
    // with these fields, the answer to the elevation-mask read.
    Q_INVOKABLE void sendFrame(QString const& prefix, QString const& what, QString const& body);
    Q_INVOKABLE void confirm(QString const& prefix, bool ok);
    Q_INVOKABLE void sentence(QString const& body);
    Q_INVOKABLE void sa6(QString const& fields);
    Q_INVOKABLE void mask(QString const& value);

    // A framed answer "$<prefix>$ANS,GET,<what>,<size>\r\n<body>*<sum>\r\n".
    Q_INVOKABLE static QString frame(QString const& prefix, QString const& what, QString const& body);
    // A framed confirmation "$<prefix>$ANS,CMD,OK" (or FAILED) with its sum.
    Q_INVOKABLE static QString confirmation(QString const& prefix, bool ok);
    Q_INVOKABLE static QString sa6Frame(QString const& fields);
    Q_INVOKABLE static QString maskFrame(QString const& value);

    // The data of every "$SCOR," frame the receiver got, in order, as hex,
    // and whether every one is whole with its check sum right.
    Q_INVOKABLE QString correctionData() const;
    Q_INVOKABLE bool correctionFramesValid() const;

    // The last connection becomes a network connection to the web server.
    Q_INVOKABLE void overNetwork();
    // The web server offers name with body: whole, or (slow) half of it
    // and then nothing more.
    Q_INVOKABLE void serveFile(QString const& name, QString const& body, bool slow);
    // Request paths the web server got, as on the wire.
    Q_INVOKABLE QStringList webPaths() const;

protected:
    void build(peer::Instance& instance) override;
    void sentBytes(peer::Instance& instance, QByteArray const& bytes) override;

private slots:
    void deviceConnected();
    void deviceDisconnected();

private:
    struct Parts;

    Parts& parts() const;
    bool fed() const;
    void rule(QByteArray const& request, QByteArray const& reply);
};

} // namespace kit
