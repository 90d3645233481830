#pragma once

#include "razero/data/satellites/IData.h"

#include <QHash>
#include <QMap>
#include <QString>

namespace razero::data::satellites::snr {

// The label of each signal-to-noise column per satellite system.
class Abbr
{
public:
    using System = utils::satellites::System;

    Abbr();

    // "[err]" with a debug line for a system without labels; an empty text
    // for a column the system does not use.
    QString label(System system, IData::SnrNum snr) const;

private:
    QMap<System, QHash<IData::SnrNum, QString>> const m_labels;
};

} // namespace razero::data::satellites::snr
