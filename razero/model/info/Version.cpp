/*
 * Fetches the versions when update is emitted and passes an answer on to the texts. Nothing is
 * cleared before the request, unlike in Ids.
 */
#include "razero/model/info/Version.h"

namespace razero::model::info {

using Part = data::info::version::IData;

// data is kept by reference and has to outlive this object.
Version::Version(data::info::IVersion& data)
    : m_data(data)
    , m_model(data.data().param(Part::Model))
    , m_gnss(data.data().param(Part::GnssFw))
    , m_web(data.data().param(Part::Web))
    , m_uboot(data.data().param(Part::Uboot))
    , m_linuxVer(data.data().param(Part::LinuxVer))
{
    m_data.complex().attachObserver(this);
    connect(this, &Version::update, this, [this] { m_data.complex().request(); });
}

void Version::dataUpdated()
{
    emit m_model.update();
    emit m_gnss.update();
    emit m_web.update();
    emit m_uboot.update();
    emit m_linuxVer.update();
}

void Version::errorOccured()
{
}

} // namespace razero::model::info
