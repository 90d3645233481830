/*
 * Tracks the page shown and the one before it, and has the icons refreshed on update() and
 * connected(). The page is held in memory because the start page can differ from the stored one,
 * which stays untouched until the first change.
 */
#include "settings/model/MainToolbar.h"

namespace settings::model {

namespace {

// Without a device only the connection and menu pages exist, so a run
// starts on one of them.
int startPage(IMainToolbar& settings)
{
    using Page = IMainToolbar::LastActivePage;
    Page const stored = settings.lastActivePage().value();
    return static_cast<int>(stored == Page::Menu ? Page::Menu : Page::Connect);
}

} // namespace

MainToolbar::MainToolbar(IMainToolbar& settings, connection::ISource& source)
    : settings_(settings)
    , page_(startPage(settings))
    , images_(source)
{
    connect(this, &MainToolbar::update, &images_, &main_toolbar::Images::connectionChanged);
    connect(this, &MainToolbar::connected, &images_, &main_toolbar::Images::connectionChanged);
}

int MainToolbar::lastActivePage() const
{
    return page_;
}

void MainToolbar::setLastActivePage(int page)
{
    if (page == page_)
        return;
    // Taken before page_ is overwritten: going from page 0 to 1 to 2 leaves 1 as the previous
    // page.
    previous_ = page_;
    page_ = page;
    settings_.lastActivePage().setValue(static_cast<IMainToolbar::LastActivePage>(page));
    emit lastActivePageChanged();
}

bool MainToolbar::isPreviousPage(int page) const
{
    // Until the first change there is no previous page, so even a page of -1 gives false.
    return previous_ != none && page == previous_;
}

main_toolbar::Images* MainToolbar::images()
{
    return &images_;
}

} // namespace settings::model
