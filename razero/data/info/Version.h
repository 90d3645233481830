/*
 * Owns the version read and the parser it fills; callers borrow both through interfaces and must
 * not outlive this object with them.
 */
#pragma once

#include "razero/data/info/IVersion.h"
#include "razero/data/info/version/Response.h"
#include "receiver/Signals.h"

#include <QObject>

#include <memory>

namespace razero::data::info {

class Version : public QObject, public IVersion
{
public:
    explicit Version(receiver::Signals& hub);
    ~Version() override;

    receiver::data::control::IComplex& complex() override;
    version::IData& data() override;

private:
    // The parser outlives the read that feeds it.
    version::Response m_response;
    // The order of these two members matters: m_response has to exist before this is built.
    std::unique_ptr<receiver::data::control::IComplex> const m_complex;
};

} // namespace razero::data::info
