/*
 * Builds ten text controls on their data sources and fans one update() out to them, so Params
 * refreshes the section with a single emit.
 */
#include "razeroModem/model/Info.h"

#include "razeroModem/data/IInfo.h"

namespace razero_modem::model {

Info::Info(data::IInfo& data)
    : m_id(data.id_())
    , m_model(data.model())
    , m_serialNum(data.serialNum())
    , m_verFw(data.verFw())
    , m_verBl(data.verBl())
    , m_cpuNum(data.cpuNum())
    , m_revDig(data.revDig())
    , m_revRf(data.revRf())
    , m_thempDig(data.thempDig())
    , m_thempRf(data.thempRf())
{
    connect(this, &Info::update, this, [this] {
        // A control added to the class must join this list, or update() passes it by.
        for (auto* control : { &m_id, &m_model, &m_serialNum, &m_verFw, &m_verBl, &m_cpuNum,
                               &m_revDig, &m_revRf, &m_thempDig, &m_thempRf })
            emit control->update();
    });
}

} // namespace razero_modem::model
