#pragma once

#include "../protocol/Frames.h"

#include "nmea/protocol/Parser.h"
#include "razero/protocol/Parser.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/control/IReadWriteObserver.h"
#include "receiver/protocol/Core.h"
#include "receiver/protocol/ICoreObserver.h"
#include "support/RecordingHub.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <utility>

namespace test {

// Raw receiver output carried to the hub the way the protocol object does it:
// every block goes through the Razero frame parser and the NMEA parser, and
// the answers of a block reach the hub in order, the frame parser's first.
class ReceiverWire
{
public:
    explicit ReceiverWire(support::RecordingHub& hub)
        : m_hub(hub)
        , m_frames(std::make_unique<razero::protocol::Parser>(), m_frameAnswers)
        , m_sentences(std::make_unique<nmea::protocol::Parser>(), m_sentenceAnswers)
    {
    }

    void feed(QByteArray const& block)
    {
        m_frames.parse(block);
        m_sentences.parse(block);
        for (Answers* answers : {&m_frameAnswers, &m_sentenceAnswers}) {
            QList<QPair<QByteArray, QByteArray>> const taken = std::exchange(answers->list, {});
            for (auto const& [body, prefix] : taken)
                m_hub.respond(body, prefix);
        }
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
    struct Answers : receiver::protocol::ICoreObserver
    {
        void parsedData(QByteArray const& value, QByteArray const& prefix) override { list.append({value, prefix}); }
        QList<QPair<QByteArray, QByteArray>> list;
    };

    support::RecordingHub& m_hub;
    Answers m_frameAnswers;
    Answers m_sentenceAnswers;
    receiver::protocol::Core m_frames;
    receiver::protocol::Core m_sentences;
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
