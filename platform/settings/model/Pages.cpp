/*
 * Gives each tabbed page a property over its own stored index. All setters follow one path:
 * store() compares, writes if different, and only then the change signal goes out.
 */
#include "settings/model/Pages.h"
#include "settings/model/Store.h"

namespace settings::model {

Pages::Pages(IPages& settings)
    : menu_(settings.menu())
    , receiverParams_(settings.receiverParams())
    , logfiles_(settings.logfiles())
    , tools_(settings.tools())
    , satellites_(settings.satellites())
{
}

int Pages::menu() const
{
    return menu_.value();
}

void Pages::setMenu(int index)
{
    // Going from tab 2 to tab 2 writes and signals nothing; going to tab 3 stores it first, so
    // receivers of the signal read 3. The index is not checked against the number of tabs.
    if (store(menu_, index))
        emit menuChanged();
}

int Pages::receiverParams() const
{
    return receiverParams_.value();
}

void Pages::setReceiverParams(int index)
{
    if (store(receiverParams_, index))
        emit receiverParamsChanged();
}

int Pages::logfiles() const
{
    return logfiles_.value();
}

void Pages::setLogfiles(int index)
{
    if (store(logfiles_, index))
        emit logfilesChanged();
}

int Pages::tools() const
{
    return tools_.value();
}

void Pages::setTools(int index)
{
    if (store(tools_, index))
        emit toolsChanged();
}

int Pages::satellites() const
{
    return satellites_.value();
}

void Pages::setSatellites(int index)
{
    if (store(satellites_, index))
        emit satellitesChanged();
}

} // namespace settings::model
