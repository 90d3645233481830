#pragma once

#include "receiver/model/Scripts.h"

namespace razero::model {

// The command scripts of a Razero receiver for the terminal. A script is sent
// all at once: the receiver does not answer each line.
class Scripts : public receiver::model::Scripts
{
public:
    explicit Scripts(utils::data::IScripts& store)
        : receiver::model::Scripts(store, false)
    {
    }
};

} // namespace razero::model
