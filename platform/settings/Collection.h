#pragma once

#include "settings/About.h"
#include "settings/AppWnd.h"
#include "settings/Common.h"
#include "settings/Connection.h"
#include "settings/ICollection.h"
#include "settings/MainToolbar.h"
#include "settings/Pages.h"
#include "settings/Receiver.h"
#include "settings/Satellites.h"
#include "settings/Storage.h"
#include "settings/Terminal.h"
#include "settings/TerminalMode.h"

namespace settings {

// The settings of the program, kept in one private INI file, one group per
// branch: "connection", "mainToolbar", "common", "terminal", "satellites",
// "receiver", "pages", "appWnd", "terminalMode".
class Collection final : public ICollection
{
public:
    // The per-user settings file.
    Collection();
    // Another file, for example a throw-away one.
    explicit Collection(QString const& filePath);
    ~Collection() override;

    Collection(Collection const&) = delete;
    Collection& operator=(Collection const&) = delete;

    IConnection& connection() override;
    IMainToolbar& mainToolbar() override;
    ICommon& common() override;
    ITerminal& terminal() override;
    ITerminalMode& terminalMode() override;
    ISatellites& satellites() override;
    IReceiver& receiver() override;
    IAbout& about() override;
    IPages& pages() override;
    IAppWnd& appWnd() override;

    // Writes what is pending to the file now.
    void sync();
    QString const& filePath() const;

private:
    Storage storage_;
    Connection connection_;
    MainToolbar mainToolbar_;
    Common common_;
    Terminal terminal_;
    Satellites satellites_;
    Receiver receiver_;
    About about_;
    Pages pages_;
    AppWnd appWnd_;
    TerminalMode terminalMode_;
};

} // namespace settings
