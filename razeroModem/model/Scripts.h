#pragma once

#include "receiver/model/Scripts.h"

namespace razero_modem::model {

// The modem's script list; a script runs line by line, each line after the
// answer to the one before.
class Scripts final : public receiver::model::Scripts
{
    Q_OBJECT

public:
    explicit Scripts(utils::data::IScripts& scripts);
};

} // namespace razero_modem::model
