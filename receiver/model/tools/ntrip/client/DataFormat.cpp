/*
 * Supplies the base class with the format texts and a way to write the chosen number into the
 * request.
 */
#include "receiver/model/tools/ntrip/client/DataFormat.h"

namespace receiver::model::tools::ntrip::client {

using receiver::data::tools::ntrip::client::server::Input;

// input is captured by reference and written on each change, so it must outlive this object.
DataFormat::DataFormat(settings::ISettingValue<int>& setting, Input& input)
    : Choice(
        setting, [&input](int value) { input.dataFormat = Input::DataFormat(value); },
        [] {
            // A key is cast straight to Input::DataFormat, so the keys must follow the numbering
            // of that enum.
            return QMap<int, QString>{{{0, QStringLiteral("RTCM3")}, {1, QStringLiteral("RTCM")}, {2, QStringLiteral("CMR")},
                     {3, QStringLiteral("Compass")}, {4, QStringLiteral("Auto")}, {5, QStringLiteral("Generic")}}};
        })
{
}

} // namespace receiver::model::tools::ntrip::client
