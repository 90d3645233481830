#include "receiver/model/tools/ntrip/client/nmea/Period.h"

#include "utils/Language.h"

namespace receiver::model::tools::ntrip::client::nmea {

using Nmea = receiver::data::tools::ntrip::client::server::input::Nmea;

Period::Period(settings::ISettingValue<int>& setting, Nmea& nmea)
    : Choice(
        setting, [&nmea](int value) { nmea.period = Nmea::Period(value); },
        [] {
            return QMap<int, QString>{{0, QObject::tr("Once")}, {1, QObject::tr("1 second")}, {2, QObject::tr("5 seconds")}};
        })
{
    connect(this, &Period::retranslate, this, &Period::rebuild);
    // Also while no view shows the texts: a view made later reads them.
    connect(&utils::Language::instance(), &utils::Language::changed, this, &Period::rebuild);
}

} // namespace receiver::model::tools::ntrip::client::nmea
