/*
 * Owns the options read together with its parser; the references from complex() and data() must
 * not be used after this object is gone.
 */
#pragma once

#include "razero/data/info/IOptions.h"
#include "razero/data/info/options/Response.h"
#include "receiver/Signals.h"

#include <QObject>

#include <memory>

namespace razero::data::info {

class Options : public QObject, public IOptions
{
public:
    explicit Options(receiver::Signals& hub);
    ~Options() override;

    receiver::data::control::IComplex& complex() override;
    options::IData& data() override;

private:
    // The parser outlives the read that feeds it.
    options::Response m_response;
    // Built after m_response, which its constructor argument refers to, and destroyed before it.
    std::unique_ptr<receiver::data::control::IComplex> const m_complex;
};

} // namespace razero::data::info
