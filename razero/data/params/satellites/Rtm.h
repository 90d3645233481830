/*
 * Keeps the parser of the tracked satellite systems together with the control that fills it, and
 * passes disconnects on to one observer.
 */
#pragma once

#include "razero/data/params/satellites/IRtm.h"
#include "razero/data/params/satellites/rtm/Response.h"
#include "receiver/Signals.h"

#include <QObject>

#include <memory>

namespace razero::data::params::satellites {

class Rtm : public QObject, public IRtm
{
public:
    explicit Rtm(receiver::Signals& hub);
    ~Rtm() override;

    receiver::data::control::IComplex& complex() override;
    rtm::IData& data() override;
    void attachObserver(razero::data::ports::IDisconnectObserver* observer) override;

private:
    // The parser outlives the control that feeds it.
    rtm::Response m_response;
    // Must stay declared after m_response: members are destroyed in reverse order, so the control
    // goes before the parser it refers to.
    std::unique_ptr<receiver::data::control::IComplex> const m_complex;
    razero::data::ports::IDisconnectObserver* m_observer = nullptr;
};

} // namespace razero::data::params::satellites
