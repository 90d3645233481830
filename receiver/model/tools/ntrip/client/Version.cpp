/*
 * Offers two protocol versions as a Choice and writes the chosen number to the client input as an
 * Input::Version.
 */
#include "receiver/model/tools/ntrip/client/Version.h"

namespace receiver::model::tools::ntrip::client {

using receiver::data::tools::ntrip::client::server::Input;

Version::Version(settings::ISettingValue<int>& setting, Input& input)
    : Choice(
        setting, [&input](int value) { input.version = Input::Version(value); },
        [] {
            // Keys are enum numbers, not version numbers: 0 stands for "1.0".
            return QMap<int, QString>{{{0, QStringLiteral("1.0")}, {1, QStringLiteral("2.0")}}};
        })
{
}

} // namespace receiver::model::tools::ntrip::client
