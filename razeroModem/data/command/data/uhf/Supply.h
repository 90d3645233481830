#pragma once

#include "razeroModem/data/command/data/Bool.h"

namespace razero_modem::data::command::data::uhf {

// The radio's supply switch, titled in the current language on every request.
class Supply final : public Bool
{
public:
    Supply(QByteArrayView group, IChanges& changes);

    QString name() const override;
};

} // namespace razero_modem::data::command::data::uhf
