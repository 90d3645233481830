/*
 * Finds the label of a signal-to-noise column in a fixed table, first by system and then by
 * column.
 */
#include "razero/data/satellites/snr/Abbr.h"

#include <QDebug>

namespace razero::data::satellites::snr {

namespace {

using Labels = QHash<IData::SnrNum, QString>;

// Pairs the texts with Snr0 to Snr5 by position, so the argument order is the column order.
Labels row(QString const& s0, QString const& s1, QString const& s2, QString const& s3, QString const& s4,
           QString const& s5)
{
    return {{IData::Snr0, s0}, {IData::Snr1, s1}, {IData::Snr2, s2},
            {IData::Snr3, s3}, {IData::Snr4, s4}, {IData::Snr5, s5}};
}

} // namespace

Abbr::Abbr()
    : m_labels{
          {System::Gps, row("C/A", "P1", "P2", "L2C", "L5", "L1C")},
          {System::Glonass, row("C/A", "P1", "L2C/A", "P2", "", "LTR")},
          {System::Galileo, row("E1", "E5B", "E5A", "E5", "", "")},
          {System::BeiDou, row("B1I", "B3I", "B2I", "B1C", "B2a", "B2b")},
          {System::Qzss, row("C/A", "L6", "L2C", "L5", "L1C", "L1S")},
          {System::Sbas, row("L1", "", "", "", "L5", "")},
          {System::Irnss, row("", "", "", "", "L5", "")},
          {System::Unknown, row("[err]", "[err]", "[err]", "[err]", "[err]", "[err]")},
      }
{
}

QString Abbr::label(System system, IData::SnrNum snr) const
{
    auto const labels = m_labels.constFind(system);
    if (labels == m_labels.constEnd()) {
        qDebug() << "unknown system" << int(system);
        return QStringLiteral("[err]");
    }
    // For Sbas, Snr4 gives "L5" and Snr1 an empty text. A column value outside the row is empty
    // too, because value() falls back to a default QString.
    return labels->value(snr);
}

} // namespace razero::data::satellites::snr
