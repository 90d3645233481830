/*
 * Offers three receiver kinds as a Choice and writes the chosen number to the client input as an
 * Input::Receiver.
 */
#include "receiver/model/tools/ntrip/client/Receiver.h"

namespace receiver::model::tools::ntrip::client {

using receiver::data::tools::ntrip::client::server::Input;

Receiver::Receiver(settings::ISettingValue<int>& setting, Input& input)
    : Choice(
        setting, [&input](int value) { input.receiver = Input::Receiver(value); },
        [] {
            // The cast above checks nothing, so these keys must agree with the enum's numbers.
            return QMap<int, QString>{{{0, QStringLiteral("Unknown")}, {1, QStringLiteral("Razero")}, {2, QStringLiteral("U-blox")}}};
        })
{
}

} // namespace receiver::model::tools::ntrip::client
