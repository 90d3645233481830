/*
 * Owns the identifiers read and its parser and hands out both by reference, valid as long as this
 * object lives.
 */
#pragma once

#include "razero/data/info/IIds.h"
#include "razero/data/info/ids/Response.h"
#include "receiver/Signals.h"

#include <QObject>

#include <memory>

namespace razero::data::info {

class Ids : public QObject, public IIds
{
public:
    explicit Ids(receiver::Signals& hub);
    ~Ids() override;

    receiver::data::control::IComplex& complex() override;
    ids::IData& data() override;

private:
    // The parser outlives the read that feeds it.
    ids::Response m_response;
    // Members are destroyed in reverse order, so this one must stay below m_response.
    std::unique_ptr<receiver::data::control::IComplex> const m_complex;
};

} // namespace razero::data::info
