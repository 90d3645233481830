/*
 * Tracks the current tool bar page and the one before it.
 */
#include "kit/MainToolbar.h"

#include "kit/Enums.h"

namespace kit {

MainToolbar::MainToolbar(QObject* parent)
    : RecordingModel(parent)
    , page_(static_cast<int>(Enums::LastActivePage::Connect))
{
}

int MainToolbar::lastActivePage() const
{
    return page_;
}

void MainToolbar::setLastActivePage(int page)
{
    record(QStringLiteral("lastActivePage=%1").arg(page));
    if (page_ == page)
        return;
    // Only a real change moves the history: going from page 0 to 3 and writing 3 again still
    // leaves 0 as the previous page.
    previous_ = page_;
    page_ = page;
    emit lastActivePageChanged();
}

bool MainToolbar::isPreviousPage(int page) const
{
    return previous_ == page;
}

void MainToolbar::reset()
{
    if (page_ != static_cast<int>(Enums::LastActivePage::Connect)) {
        page_ = static_cast<int>(Enums::LastActivePage::Connect);
        emit lastActivePageChanged();
    }
    // No page has the number -1, so isPreviousPage() is false for them all.
    previous_ = -1;
    images_.reset();
    clearCalls();
}

} // namespace kit
