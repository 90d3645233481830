#pragma once

#include "razeroModem/data/command/data/Enum.h"

namespace razero_modem::data::command::data::uhf {

// Radio link protocol. "TRIMMK 3" is shown with its blank but written to the
// modem as "TRIMMK3", and the modem's "TRIMMK3" selects it.
class Prt final : public Enum
{
public:
    Prt(QByteArrayView group, IHelper& helper, IChanges& changes);

    using Enum::index;
    QString value() override;
    qsizetype index(QStringView text) override;
};

} // namespace razero_modem::data::command::data::uhf
