#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/CommandOf.h"
#include "receiver/data/control/IComplexStatus.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/control/Poll.h"
#include "receiver/data/control/complex/IResponse.h"
#include "receiver/protocol/Command.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

namespace receiver::data::control {

// Keeps a status fresh while it is shown: a request at once, then one every
// period; every answer tagged with the id is parsed and reported when the
// parser calls it final. It owns its line at the hub's turns (Poll): a
// request waits while the previous one is at the device, until the device
// answers it, heard even after idle(), passes over it or is silent on it. idle() and the hub's disconnected()
// stop polling, clear the parser and tell the observer.
template <typename Format, typename Cmd>
class ComplexStatus : public QObject, public IComplexStatus
{
public:
    ComplexStatus(receiver::Signals& hub, complex::IResponse& response, int period)
        : m_signals(hub)
        , m_response(response)
        , m_command(commandOf<Cmd>())
        , m_request(Format::defaultCommand(m_command))
        , m_poll(hub, m_command.id, m_request)
    {
        m_timer.setInterval(period);
        QObject::connect(&m_signals, &receiver::Signals::disconnected, this, &ComplexStatus::idle);
        QObject::connect(&m_timer, &QTimer::timeout, this, &ComplexStatus::request);
    }

    ~ComplexStatus() override { m_timer.stop(); }

    ComplexStatus(ComplexStatus const&) = delete;
    ComplexStatus& operator=(ComplexStatus const&) = delete;

    void attachObserver(IReadOnlyObserver* observer) override { m_observer = observer; }

    void request() override
    {
        if (!m_timer.isActive()) {
            QObject::connect(&m_signals, &receiver::Signals::responsed, this, &ComplexStatus::responsed);
            m_timer.start();
        }
        m_poll.request();
    }

    void idle() override
    {
        m_timer.stop();
        m_poll.stop();
        QObject::disconnect(&m_signals, &receiver::Signals::responsed, this, &ComplexStatus::responsed);
        m_response.clear();
        if (m_observer)
            m_observer->dataUpdated();
    }

    bool polling() const { return m_timer.isActive(); }

private:
    void responsed(QByteArray const& body, QByteArray const& prefix)
    {
        if (prefix != m_command.id)
            return;
        m_response.parse(body);
        if (!m_response.final())
            return;
        if (m_observer)
            m_observer->dataUpdated();
    }

    receiver::Signals& m_signals;
    complex::IResponse& m_response;
    IReadOnlyObserver* m_observer = nullptr;
    receiver::protocol::Command const m_command;
    QByteArray const m_request;
    QTimer m_timer;
    Poll m_poll;
};

} // namespace receiver::data::control
