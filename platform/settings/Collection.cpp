/*
 * Owns one storage and the setting groups built on it, and hands them out by reference, so those
 * references must not outlive the collection.
 */
#include "settings/Collection.h"

namespace settings {

Collection::Collection()
    : Collection(Storage::defaultPath())
{
}

// Members are initialised in the order of their declaration, so storage_ must be declared before
// the groups that receive it, and terminal_ before terminalMode_. Each group needs its own name,
// which keeps their keys apart.
Collection::Collection(QString const& filePath)
    : storage_(filePath)
    , connection_(storage_, QStringLiteral("connection"))
    , mainToolbar_(storage_, QStringLiteral("mainToolbar"))
    , common_(storage_, QStringLiteral("common"))
    , terminal_(storage_, QStringLiteral("terminal"))
    , satellites_(storage_, QStringLiteral("satellites"))
    , receiver_(storage_, QStringLiteral("receiver"))
    , pages_(storage_, QStringLiteral("pages"))
    , appWnd_(storage_, QStringLiteral("appWnd"))
    , terminalMode_(storage_, QStringLiteral("terminalMode"), terminal_)
{
}

Collection::~Collection() = default;

ITerminalMode& Collection::terminalMode()
{
    return terminalMode_;
}

IConnection& Collection::connection()
{
    return connection_;
}

IMainToolbar& Collection::mainToolbar()
{
    return mainToolbar_;
}

ICommon& Collection::common()
{
    return common_;
}

ITerminal& Collection::terminal()
{
    return terminal_;
}

ISatellites& Collection::satellites()
{
    return satellites_;
}

IReceiver& Collection::receiver()
{
    return receiver_;
}

IAbout& Collection::about()
{
    // Unlike the groups, this one is given no storage.
    return about_;
}

IPages& Collection::pages()
{
    return pages_;
}

IAppWnd& Collection::appWnd()
{
    return appWnd_;
}

void Collection::sync()
{
    // One call covers every group, as they share this storage.
    storage_.sync();
}

QString const& Collection::filePath() const
{
    return storage_.filePath();
}

} // namespace settings
