/*
 * Starts the measurement from the latitude, longitude and altitude the position holds at that
 * moment.
 */
#include "receiver/model/tools/DistToLast.h"

namespace receiver::model::tools {

void DistToLast::onStartProcess()
{
    auto& point = m_data.position();
    emit m_process.start(point.lat().decDeg(), point.lon().decDeg(), point.alt());
}

} // namespace receiver::model::tools
