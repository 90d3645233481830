#pragma once

#include "utils/satellites/System.h"

#include <QString>

namespace razero::data::satellites {

// The satellites of the last SA6 message, grouped by system, with the texts
// the views put around them. Indexes are positions in that list.
class IData
{
public:
    // The six signal-to-noise columns.
    enum SnrNum { Snr0 = 0, Snr1 = 1, Snr2 = 2, Snr3 = 3, Snr4 = 4, Snr5 = 5 };
    static constexpr int snrCount = 6;

    using System = utils::satellites::System;

    virtual ~IData() = default;

    virtual qint64 count() const = 0;
    virtual System system(qint64 index) const = 0;
    virtual qint64 countInSystem(System system) const = 0;
    virtual qint64 usesInSystem(System system) const = 0;
    virtual QString number(qint64 index) const = 0;
    virtual QString azimuth(qint64 index) const = 0;
    virtual QString elevation(qint64 index) const = 0;
    virtual QString status(qint64 index) const = 0;
    virtual QString statusDesc(QString const& status) const = 0;
    virtual bool visibleByStatus(qint64 index) const = 0;
    virtual QString snrAbbr(System system, SnrNum snr) const = 0;
    virtual QString snrValue(qint64 index, System system, SnrNum snr) const = 0;
};

} // namespace razero::data::satellites
