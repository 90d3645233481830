#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace receiver {

// The one hub between the open connection and all device logic. It carries
// signals only; whoever needs it keeps a reference, nobody owns it but main.
class Signals : public QObject
{
    Q_OBJECT

public:
    Signals() = default;

signals:
    void send(QByteArray cmd);
    void connected();
    void disconnected();
    void responsed(QByteArray value, QByteArray prefix);
    void responsedRawData(QByteArray value);
    void error(QString value);
    void message(QString value);
    // A status text said before, in the language shown now, no longer
    // holds (a write's time-out once its late verdict came): the status
    // line lets it go if it still shows it.
    void withdrawn(QString value);
    void downloadMode(bool value);
};

} // namespace receiver
