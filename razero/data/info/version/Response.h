/*
 * Declares a version parser with two sides: the answer comes in through IResponse, and the texts
 * are read by type through IData.
 */
#pragma once

#include "razero/data/info/version/IData.h"
#include "receiver/data/control/complex/IResponse.h"
#include "utils/data/control/String.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>

namespace razero::data::info::version {

// The extended version answer: five lines "key,value" in a fixed order.
class Response : public receiver::data::control::complex::IResponse, public IData
{
public:
    Response();

    void parse(QByteArray const& body) override;
    void clear() override;
    bool final() override { return true; }

    utils::data::control::String const& param(enum_t type) override;

private:
    // Param supplies the line, the expected key and the title. No argument carries it, so the
    // caller has to name it.
    template <typename Param>
    void set(QList<QByteArrayView> const& lines);

    QHash<enum_t, utils::data::control::String> m_params;
};

} // namespace razero::data::info::version
