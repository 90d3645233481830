#pragma once

#include "settings/IAbout.h"
#include "settings/IAppWnd.h"
#include "settings/ICommon.h"
#include "settings/IConnection.h"
#include "settings/IMainToolbar.h"
#include "settings/IPages.h"
#include "settings/IReceiver.h"
#include "settings/ISatellites.h"
#include "settings/ITerminal.h"
#include "settings/ITerminalMode.h"

namespace settings {

// Every persistent setting of the program, by branch. The references given
// out stay valid as long as the collection.
class ICollection
{
public:
    virtual ~ICollection() = default;

    virtual IConnection& connection() = 0;
    virtual IMainToolbar& mainToolbar() = 0;
    virtual ICommon& common() = 0;
    virtual ITerminal& terminal() = 0;
    virtual ITerminalMode& terminalMode() = 0;
    virtual ISatellites& satellites() = 0;
    virtual IReceiver& receiver() = 0;
    virtual IAbout& about() = 0;
    virtual IPages& pages() = 0;
    virtual IAppWnd& appWnd() = 0;
};

} // namespace settings
