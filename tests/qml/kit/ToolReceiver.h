#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace kit {

// A Razero receiver on 127.0.0.1 (a scripted peer) reached through the
// program's own connection, device search and protocol, with the real
// receiver models over throw-away settings. Tests hand `razeroModel` to the
// views as `CommunicationModel.razeroModel` and script what the receiver
// answers; what the receiver got is read back as text (Latin-1).
class ToolReceiver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* razeroModel READ razeroModel NOTIFY razeroModelChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(QStringList errors READ errors NOTIFY errorsChanged)

public:
    explicit ToolReceiver(QObject* parent = nullptr);
    ~ToolReceiver() override;

    QObject* razeroModel() const;
    bool connected() const;
    QStringList errors() const;

    // A fresh receiver, connection and models. The models made before stay
    // alive (views may still hold them) until the peer goes; their port is
    // closed.
    Q_INVOKABLE void reset();
    // Opens the connection and waits (a few seconds at most) until the
    // receiver is found.
    Q_INVOKABLE bool open();
    // Closes the connection as the program does.
    Q_INVOKABLE void close();

    // Whenever the receiver gets request, it answers reply (Latin-1).
    Q_INVOKABLE void answer(QString const& request, QString const& reply);
    // ... answers the NMEA sentence around body ("GPGGA,...").
    Q_INVOKABLE void answerSentence(QString const& request, QString const& body);
    // ... confirms a set command "$<prefix>$SET,..." with "ANS,CMD,OK".
    Q_INVOKABLE void confirmSet(QString const& prefix);
    // The receiver forgets every answer and stays silent.
    Q_INVOKABLE void forget();

    // Everything the receiver got on the current connection.
    Q_INVOKABLE QString received() const;
    Q_INVOKABLE int count(QString const& part) const;
    // The data of every "$SCOR," frame the receiver got, in order, as hex.
    Q_INVOKABLE QString correctionData() const;
    // Whether every "$SCOR," frame is whole and its check sum right.
    Q_INVOKABLE bool correctionFramesValid() const;

signals:
    void razeroModelChanged();
    void connectedChanged();
    void errorsChanged();

private:
    struct Instance;

    Instance& current() const { return *m_instances.back(); }

    std::vector<std::unique_ptr<Instance>> m_instances;
};

} // namespace kit
