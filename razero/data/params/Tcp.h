/*
 * Owns the TCP port list behind its interface; a reference from ports() must not be used after
 * this object is destroyed.
 */
#pragma once

#include "razero/data/params/ITcp.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params {

class Tcp : public ITcp
{
public:
    explicit Tcp(receiver::Signals& hub);
    ~Tcp() override;

    Tcp(Tcp const&) = delete;
    Tcp& operator=(Tcp const&) = delete;

    tcp::IPorts& ports() override;

private:
    std::unique_ptr<tcp::IPorts> const m_ports;
};

} // namespace razero::data::params
