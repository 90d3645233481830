/*
 * Presents the polled battery state as texts. The message from msg() feeds m_response, and the
 * getters forward to that parser without keeping copies, so they follow whatever it holds at the
 * time of the call.
 */
#pragma once

#include "razero/data/params/IBattery.h"
#include "razero/data/params/battery/Response.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params {

// The battery state asked for every 2000 ms while it is shown; the poll stops
// when the receiver is disconnected.
class Battery : public IBattery
{
public:
    explicit Battery(receiver::Signals& hub);
    ~Battery() override;

    receiver::data::control::IMessage& msg() override { return *m_msg; }
    // Every parser state other than Valid counts as not valid here; error() passes on the parser's
    // own text.
    bool valid() const override { return m_response.state() == battery::Response::State::Valid; }
    QString error() const override { return m_response.error(); }
    utils::data::control::IString const& voltage() const override { return m_response.voltage().text(); }
    utils::data::control::IString const& temperature() const override { return m_response.temperature().text(); }
    utils::data::control::IString const& capacity() const override { return m_response.capacity().text(); }
    utils::data::control::IString const& fullDischargeTime() const override
    {
        return m_response.fullDischargeTime().text();
    }
    utils::data::control::IString const& dischargeCurrent() const override
    {
        return m_response.dischargeCurrent().text();
    }
    utils::data::control::IString const& batteryCapacity() const override
    {
        return m_response.batteryCapacity().text();
    }
    utils::data::control::IString const& health() const override { return m_response.health().text(); }

    // Gives read-only access to the parser itself, for callers that hold the concrete class rather
    // than IBattery.
    battery::Response const& response() const { return m_response; }

private:
    battery::Response m_response;
    // Declared after m_response so that it is destroyed first, while the parser it was given still
    // exists.
    std::unique_ptr<receiver::data::control::IMessage> const m_msg;
};

} // namespace razero::data::params
