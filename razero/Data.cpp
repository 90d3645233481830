/*
 * Creates the concrete data objects of the receiver on one shared hub and hands them out as
 * interfaces. Only the file part also takes the connection settings.
 */
#include "razero/Data.h"

#include "razero/data/Files.h"
#include "razero/data/Info.h"
#include "razero/data/Meas.h"
#include "razero/data/Params.h"
#include "razero/data/Ports.h"
#include "razero/data/Satellites.h"
#include "razero/data/Scripts.h"
#include "razero/data/Tools.h"

namespace razero {

// The members are built in the order the class declares them, whatever order is written here.
Data::Data(receiver::Signals& hub, settings::IConnection& connection)
    : m_info(std::make_unique<data::Info>(hub))
    , m_meas(std::make_unique<data::Meas>(hub))
    , m_files(std::make_unique<data::Files>(hub, connection))
    , m_params(std::make_unique<data::Params>(hub))
    , m_ports(std::make_unique<data::Ports>(hub))
    , m_satellites(std::make_unique<data::Satellites>(hub))
    , m_tools(std::make_unique<data::Tools>(hub))
    , m_scripts(std::make_unique<data::Scripts>(hub, u"razero", QStringLiteral("ols")))
{
}

Data::~Data() = default;

// The owning pointers are const and never reseated, so a reference from this or the other
// accessors stays valid until this object is destroyed.
data::IInfo& Data::info()
{
    return *m_info;
}

data::IMeas& Data::meas()
{
    return *m_meas;
}

data::IFiles& Data::files()
{
    return *m_files;
}

data::IParams& Data::params()
{
    return *m_params;
}

data::IPorts& Data::ports()
{
    return *m_ports;
}

data::ISatellites& Data::satellites()
{
    return *m_satellites;
}

data::ITools& Data::tools()
{
    return *m_tools;
}

utils::data::IScripts& Data::scripts()
{
    return *m_scripts;
}

} // namespace razero
