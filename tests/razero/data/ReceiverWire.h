#pragma once

#include "../protocol/Frames.h"

#include "razero/Protocol.h"
#include "receiver/IProtocolObserver.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/control/IReadWriteObserver.h"
#include "support/RecordingHub.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QtGlobal>

namespace test {

// Raw receiver output carried to the hub through the receiver's protocol
// object: every block goes through the Razero frame parser and the NMEA
// parser, and its answers are delivered on the hub before feed() returns.
class ReceiverWire : private receiver::IProtocolObserver
{
public:
    explicit ReceiverWire(support::RecordingHub& hub)
        : m_hub(hub)
        , m_protocol(hub, *this)
    {
    }

    void feed(QByteArray const& block)
    {
        m_hub.respondRaw(block);
        // The protocol object delivers the answers of a block as one queued call.
        QCoreApplication::sendPostedEvents(&m_protocol, QEvent::MetaCall);
    }

    // An answer frame "$prefix$ANS,GET,what,size" with the body.
    void answer(QByteArray const& prefix, QByteArray const& what, QByteArray const& body)
    {
        feed(frames::answer(prefix, what, body));
    }
    // "$prefix$ANS,CMD,OK" or "...,FAILED".
    void confirm(QByteArray const& prefix, bool ok) { feed(frames::confirmation(prefix, ok)); }
    // "$MSG,name,fields".
    void message(QByteArray const& name, QByteArray const& fields) { feed(frames::message(name, fields)); }
    // An NMEA sentence around a body such as "GPGGA,...".
    void sentence(QByteArray const& body) { feed(frames::sentence(body)); }

private:
    void confirmOccured(settings::connection::IReceiverProtocol::enum_t) override {}
    void confirmFailed() override {}

    support::RecordingHub& m_hub;
    razero::Protocol m_protocol;
};

// Every call an observer gets, in order.
class Calls : public receiver::data::control::IReadOnlyObserver,
              public receiver::data::control::IReadWriteObserver
{
public:
    void dataUpdated() override { list.append("dataUpdated"); }
    void errorOccured() override { list.append("errorOccured"); }
    void validSendOccured() override { list.append("validSendOccured"); }
    void errorSendOccured() override { list.append("errorSendOccured"); }
    void timeoutOccured() override { list.append("timeoutOccured"); }

    QStringList list;
};

// Collects the debug lines written while it lives (nested collectors each
// get them); every line still goes on to the handler that was there before,
// so QTest sees it as well.
class DebugLines
{
public:
    DebugLines()
        : m_outer(s_current)
    {
        s_current = this;
        if (!m_outer)
            s_base = qInstallMessageHandler(&DebugLines::handle);
    }
    ~DebugLines()
    {
        s_current = m_outer;
        if (!m_outer)
            qInstallMessageHandler(s_base);
    }
    DebugLines(DebugLines const&) = delete;
    DebugLines& operator=(DebugLines const&) = delete;

    QStringList const& lines() const { return m_lines; }
    bool contains(QString const& text) const
    {
        for (QString const& line : m_lines) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    static void handle(QtMsgType type, QMessageLogContext const& context, QString const& text)
    {
        if (type == QtDebugMsg || type == QtInfoMsg) {
            for (DebugLines* lines = s_current; lines; lines = lines->m_outer)
                lines->m_lines.append(text);
        }
        if (s_base)
            s_base(type, context, text);
    }

    static inline DebugLines* s_current = nullptr;
    static inline QtMessageHandler s_base = nullptr;
    DebugLines* const m_outer;
    QStringList m_lines;
};

} // namespace test
