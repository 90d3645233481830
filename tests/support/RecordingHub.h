#pragma once

#include "receiver/Signals.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>
#include <QStringList>

namespace support {

// The real hub with a recorder attached: everything emitted on send, error
// and message is kept in order, and answers can be injected as the protocol
// would deliver them.
class RecordingHub : public QObject
{
    Q_OBJECT

public:
    RecordingHub();

    receiver::Signals& hub() { return m_hub; }
    operator receiver::Signals&() { return m_hub; }

    QByteArrayList const& sent() const { return m_sent; }
    QStringList const& errors() const { return m_errors; }
    QStringList const& messages() const { return m_messages; }
    void clear();

    // An answer (body, prefix) delivered to every listener.
    void respond(QByteArray const& body, QByteArray const& prefix);
    // A raw block as the port delivered it.
    void respondRaw(QByteArray const& block);
    void connectDevice();
    void disconnectDevice();

    // Waits until at least n commands were sent or ms passed.
    bool waitSent(int n, int ms = 3000);

private:
    receiver::Signals m_hub;
    QByteArrayList m_sent;
    QStringList m_errors;
    QStringList m_messages;
};

} // namespace support
