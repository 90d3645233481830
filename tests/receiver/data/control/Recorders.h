/*
 * Turns observer and parser callbacks into strings in one list, which a test compares with an
 * expected sequence. The recorders hold the log by reference, so it must be declared before them
 * and outlive them. Two recorders given the same log show their calls interleaved in the order
 * they came. Parsed bodies are logged behind a "parse:" prefix, so the data is checked together
 * with the order.
 */
#pragma once

#include "receiver/data/control/IPositionObserver.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/control/IReadWriteObserver.h"
#include "receiver/data/control/complex/IResponse.h"
#include "receiver/data/control/message/IResponse.h"

#include <QByteArray>
#include <QStringList>

// Small stand-ins that write every call they get into one shared log, so a
// test can check both what happened and in which order.
namespace test {

struct Log
{
    QStringList calls;
    void add(QString const& call) { calls.append(call); }
    // Matches whole entries, case included: "parse" does not count "parse:x".
    qsizetype count(QString const& call) const { return calls.count(call); }
    void clear() { calls.clear(); }
};

class MessageResponse : public receiver::data::control::message::IResponse
{
public:
    explicit MessageResponse(Log& log) : m_log(log) {}
    void init() override { m_log.add("init"); }
    void idle() override { m_log.add("idle"); }
    void clear() override { m_log.add("clear"); }
    void parse(QByteArray const& body) override { m_log.add("parse:" + QString::fromLatin1(body)); }

private:
    Log& m_log;
};

// The test decides what this parser reports: with `complete` false, final() says the answer goes
// on; with `damaged` true, readable() says no. Neither parse nor clear resets these flags, so a
// test that changes one sets it back itself.
class ComplexResponse : public receiver::data::control::complex::IResponse
{
public:
    explicit ComplexResponse(Log& log) : m_log(log) {}
    void parse(QByteArray const& body) override
    {
        m_log.add("parse:" + QString::fromLatin1(body));
        bodies.append(body);
    }
    void clear() override
    {
        m_log.add("clear");
        bodies.clear();
    }
    bool final() override { return complete; }
    bool readable() const override { return !damaged; }

    bool complete = true;
    // The fields of what it parses do not read.
    bool damaged = false;
    // Bodies since the last clear, oldest first: "part 1" and "part 2" with no clear between them
    // are two entries.
    QByteArrayList bodies;

private:
    Log& m_log;
};

class ReadOnlyObserver : public receiver::data::control::IReadOnlyObserver
{
public:
    explicit ReadOnlyObserver(Log& log) : m_log(log) {}
    void dataUpdated() override { m_log.add("dataUpdated"); }
    void errorOccured() override { m_log.add("errorOccured"); }
    void silent() override { m_log.add("silent"); }

private:
    Log& m_log;
};

class ReadWriteObserver : public receiver::data::control::IReadWriteObserver
{
public:
    explicit ReadWriteObserver(Log& log) : m_log(log) {}
    void dataUpdated() override { m_log.add("dataUpdated"); }
    void validSendOccured() override { m_log.add("validSendOccured"); }
    void errorSendOccured() override { m_log.add("errorSendOccured"); }
    void timeoutOccured() override { m_log.add("timeoutOccured"); }

private:
    Log& m_log;
};

class PositionObserver : public receiver::data::control::IPositionObserver
{
public:
    explicit PositionObserver(Log& log) : m_log(log) {}
    void dataUpdated() override { m_log.add("dataUpdated"); }
    void timeoutOccured() override { m_log.add("timeoutOccured"); }

private:
    Log& m_log;
};

} // namespace test
