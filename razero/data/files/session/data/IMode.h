#pragma once

#include "receiver/data/control/Enum.h"

#include <QByteArrayView>
#include <QString>

namespace razero::data::files::session::data {

// A session choice: fixed keys with their texts, and a title of its own.
class IMode : public receiver::data::control::Enum
{
public:
    using Enum::Enum;

    // The title of the choice, translated when asked for.
    QString name() const override = 0;

    // Finds the key (Latin-1, trimmed) among the choices; -1 when absent.
    void setValue(QByteArrayView key);
};

} // namespace razero::data::files::session::data
