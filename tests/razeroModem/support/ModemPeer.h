#pragma once

#include "receiver/Signals.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QQueue>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace support {

// A scripted Razero modem on 127.0.0.1, wired to a hub as the program wires
// an open port: what the hub sends goes to the modem, what the modem answers
// comes back as raw chunks. Answers go out in several writes a few ms apart,
// so they arrive split as over a real line.
//
// It answers "+++" with "Set cmd mode" (or, when silentCmd is set, only the
// probe "dumb" with "INCORRECT ENTRY"), serves its configuration list,
// answers each change line with "PROGRAMMED OK" (rejected lines with
// "INCORRECT ENTRY") and applies it, and the store command with
// "PROGRAMMED OK" split before its line end. A slow modem (latencyMs) answers
// each request that long after it, or a time drawn between latencyMs and
// latencyMaxMs, one answer after the other as a modem does.
class ModemPeer : public QObject
{
public:
    QList<QPair<QByteArray, QByteArray>> config;
    QByteArrayList rejected;
    bool silentCmd = false;
    int latencyMs = 0;
    int latencyMaxMs = 0;
    QByteArrayList received;

    explicit ModemPeer(receiver::Signals& hub)
        : ModemPeer()
    {
        connect(&hub, &receiver::Signals::send, &m_port, [this](QByteArray cmd) { m_port.write(cmd); });
        connect(&m_port, &QTcpSocket::readyRead, this, [this, &hub] { emit hub.responsedRawData(m_port.readAll()); });
        m_port.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
    }

    // The modem alone, for a program that connects to port().
    ModemPeer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_modem = m_server.nextPendingConnection();
            m_inbox.clear();
            connect(m_modem, &QTcpSocket::readyRead, this, &ModemPeer::onRequest);
        });
        m_clock.start();
        m_pacer.setInterval(5);
        connect(&m_pacer, &QTimer::timeout, this, &ModemPeer::writeNext);
    }

    quint16 port() const { return m_server.serverPort(); }

    bool open() { return m_port.waitForConnected(2000) && waitFor([this] { return bool(m_modem); }); }

    QByteArray value(QByteArray const& key) const
    {
        for (auto const& entry : config)
            if (entry.first == key)
                return entry.second;
        return {};
    }

    template <class F>
    static bool waitFor(F done, int ms = 3000)
    {
        return QTest::qWaitFor(done, ms);
    }

private:
    void onRequest()
    {
        m_inbox.append(m_modem->readAll());
        for (;;) {
            if (m_inbox.startsWith("+++")) {
                m_inbox.remove(0, 3);
                received << "+++";
                if (!silentCmd)
                    answer({ "Set cmd mode\r\n" });
                continue;
            }
            qsizetype const end = m_inbox.indexOf("\r\n");
            if (end < 0)
                return;
            QByteArray const line = m_inbox.left(end);
            m_inbox.remove(0, end + 2);
            received << line;
            onLine(line);
        }
    }

    void onLine(QByteArray const& line)
    {
        QByteArray const prefix("ost,mdm,par:");
        if (line == "dumb") {
            answer({ "INCORRECT ENTRY\r\n" });
        } else if (line == prefix + "cfg,list") {
            QByteArrayList entries;
            for (auto const& entry : config)
                entries << entry.first + "  " + entry.second;
            QByteArray const all = entries.join("\t\n");
            qsizetype const third = all.size() / 3;
            answer({ all.left(third), all.mid(third, third), all.mid(2 * third) + "\r\n" });
        } else if (line == prefix + "cfg,save") {
            answer({ "PROGRAMMED OK", "\r\n" });
        } else if (line == prefix + "cfg,restart") {
            // The modem goes away to restart; it says nothing.
        } else if (line.startsWith(prefix) && !rejected.contains(line) && apply(line.mid(prefix.size()))) {
            answer({ "PROGRAMMED", " OK\r\n" });
        } else {
            answer({ "INCORRECT ENTRY\r\n" });
        }
    }

    // "group,param,value": the longest known key that starts the line.
    bool apply(QByteArray const& change)
    {
        qsizetype best = -1;
        for (qsizetype i = 0; i < config.size(); ++i) {
            QByteArray const& key = config.at(i).first;
            if (change.startsWith(key + ",") && (best < 0 || key.size() > config.at(best).first.size()))
                best = i;
        }
        if (best < 0)
            return false;
        config[best].second = change.mid(config.at(best).first.size() + 1);
        return true;
    }

    void answer(QByteArrayList pieces)
    {
        if (latencyMs > 0) {
            int const latency =
                latencyMaxMs > latencyMs ? int(m_random.bounded(latencyMs, latencyMaxMs + 1)) : latencyMs;
            qint64 const now = m_clock.elapsed();
            m_due = std::max(m_due, now + latency);
            QTimer::singleShot(int(m_due - now), this, [this, pieces] { enqueue(pieces); });
            return;
        }
        enqueue(pieces);
    }

    void enqueue(QByteArrayList const& pieces)
    {
        for (QByteArray const& piece : pieces)
            m_outbox.enqueue(piece);
        if (!m_pacer.isActive())
            m_pacer.start();
    }

    void writeNext()
    {
        if (m_outbox.isEmpty() || !m_modem) {
            m_pacer.stop();
            return;
        }
        m_modem->write(m_outbox.dequeue());
        m_modem->flush();
    }

    QTcpServer m_server;
    QTcpSocket m_port;
    QPointer<QTcpSocket> m_modem;
    QByteArray m_inbox;
    QQueue<QByteArray> m_outbox;
    QTimer m_pacer;
    // The slow modem's clock, and when its last answer is due.
    QElapsedTimer m_clock;
    qint64 m_due = 0;
    QRandomGenerator m_random{ 7 };
};

} // namespace support
