#pragma once

#include "connection/IObserver.h"

#include <QList>
#include <QStringList>

namespace test {

// Records every report of the connection layer in order: "message:<text>",
// "error:<text>", "start:<flag>,<login>,<password>", "stop", and the blocks
// received.
class RecordingObserver : public connection::IObserver
{
public:
    void startOccured(authorization_t const& authorization) override;
    void stopOccured() override;
    void errorOccured(QString const& text) override;
    void messageOccured(QString const& text) override;
    void rawDataReceived(QByteArray const& data) override;

    QStringList const& events() const { return m_events; }
    QList<QByteArray> const& blocks() const { return m_blocks; }
    QByteArray received() const;
    int count(QString const& event) const { return int(m_events.count(event)); }
    bool has(QString const& prefix) const;
    void clear();

    // Waits (processing events) until an event starting with prefix came.
    bool waitFor(QString const& prefix, int ms = 3000) const;
    bool waitForBytes(qsizetype n, int ms = 3000) const;

private:
    QStringList m_events;
    QList<QByteArray> m_blocks;
};

} // namespace test
