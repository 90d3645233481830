#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTcpSocket>

namespace kit {

// rtklib's str2str as an NTRIP caster on free local ports:
// "str2str -in tcpsvr://:<input> -out ntripc://user:pw@:<port>/MP". What a
// test writes into the input port goes to the clients of mount point MP.
class NtripCaster : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int port READ port NOTIFY portChanged)
    Q_PROPERTY(bool available READ available CONSTANT)

public:
    explicit NtripCaster(QObject* parent = nullptr);
    ~NtripCaster() override;

    int port() const { return m_port; }
    // Whether str2str is installed.
    bool available() const;

    // Starts the caster and waits until its port takes connections.
    Q_INVOKABLE bool start();
    Q_INVOKABLE void stop();
    // Writes bytes given as hex into the caster's input.
    Q_INVOKABLE bool feed(QString const& hex);
    // A local port that nothing listened on a moment ago: no caster answers
    // there, whatever else runs on the machine.
    Q_INVOKABLE static int freePort();

signals:
    void portChanged();

private:
    QProcess m_process;
    QTcpSocket m_input;
    int m_port = 0;
    int m_inputPort = 0;
};

} // namespace kit
