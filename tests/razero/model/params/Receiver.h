#pragma once

#include "../../data/ReceiverWire.h"

#include "razero/data/Params.h"
#include "razero/model/Params.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"

#include <QTemporaryDir>

namespace test {

// The parameter models over the real data layer, fed by raw receiver frames
// through the receiver's protocol object, with settings in a throw-away file.
struct Receiver
{
    QTemporaryDir dir;
    settings::Collection settings{ dir.filePath(QStringLiteral("ViziziZIDU.ini")) };
    support::RecordingHub hub;
    ReceiverWire wire{ hub };
    razero::data::Params data{ hub };
    razero::model::Params model{ settings.receiver().razero().params(), data };

    settings::receiver::razero::IParams& stored() { return settings.receiver().razero().params(); }
};

} // namespace test
