#pragma once

#include "razero/data/params/bluetooth/IParams.h"
#include "razero/data/params/bluetooth/params/Response.h"
#include "receiver/Signals.h"

#include <QObject>

#include <memory>

namespace razero::data::params::bluetooth {

// Mode, name, PIN and MAC address of the receiver's Bluetooth, read with one
// request; mode and name can be written. The PIN is shown, never written.
class Params : public QObject, public IParams
{
public:
    explicit Params(receiver::Signals& hub);
    ~Params() override;

    receiver::data::control::IComplex& complex() override { return *m_complex; }
    params::IMode& mode() override { return *m_mode; }
    bool modeValue() const override { return m_response.mode(); }
    params::IName& name() override { return *m_name; }
    QString nameValue() const override { return m_response.name(); }
    QString pin() const override { return m_response.pin(); }
    void setPin(QString const&) override {}
    QString mac() const override { return m_response.mac(); }
    bool answered() const override { return m_response.answered(); }

private:
    params::Response m_response;
    std::unique_ptr<receiver::data::control::IComplex> const m_complex;
    std::unique_ptr<params::IMode> const m_mode;
    std::unique_ptr<params::IName> const m_name;
};

} // namespace razero::data::params::bluetooth
