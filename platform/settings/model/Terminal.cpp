/*
 * Groups the parts of the terminal page and holds the active flag, which lives only as long as
 * this object.
 */
#include "settings/model/Terminal.h"

namespace settings::model {

Terminal::Terminal(ITerminal& settings)
    : endLine_(settings.endLine())
    , recent_(settings.recent())
    , config_(settings.config())
{
    // One update() from the page is passed on to the three parts, in this order, so the page need
    // not know them.
    connect(this, &Terminal::update, this, [this] {
        emit endLine_.update();
        emit recent_.update();
        emit config_.update();
    });
}

bool Terminal::active() const
{
    return active_;
}

void Terminal::setActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    emit activeChanged();
}

terminal::EndLine* Terminal::endLine()
{
    return &endLine_;
}

terminal::Recent* Terminal::recent()
{
    return &recent_;
}

terminal::Config* Terminal::config()
{
    return &config_;
}

} // namespace settings::model
