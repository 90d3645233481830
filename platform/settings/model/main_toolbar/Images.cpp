/*
 * Loads the tool-bar icons once, at construction, into two hashes keyed by enum value, and answers
 * each getter with a lookup in one of them. The page getters go through page() and give a fixed
 * result. connection() reads the source afresh on every call, so its result follows the last
 * connection, and a binding reads it again when connectionChanged is raised.
 */
#include "settings/model/main_toolbar/Images.h"

namespace settings::model::main_toolbar {

namespace {

using utils::model::images::ClickableImage;
using Page = IMainToolbar::LastActivePage;
using Source = connection::ISource::Source;

// The enum is cast to int for the key, and page() must cast the same way to find the entry.
QHash<int, ClickableImage> pageImages()
{
    return {
        {static_cast<int>(Page::Menu), ClickableImage::fromName(QStringLiteral("menu"))},
        {static_cast<int>(Page::ReceiverParams), ClickableImage::fromName(QStringLiteral("receiverParams"))},
        {static_cast<int>(Page::Terminal), ClickableImage::fromName(QStringLiteral("terminal"))},
        {static_cast<int>(Page::Satellites), ClickableImage::fromName(QStringLiteral("satellites"))},
        {static_cast<int>(Page::Files), ClickableImage::fromName(QStringLiteral("logfiles"))},
        {static_cast<int>(Page::Tools), ClickableImage::fromName(QStringLiteral("tools"))},
    };
}

// The keys must equal the numbers lastConnection() holds. The SerialPort entry has to stay, as
// connection() falls back on it.
QHash<int, ClickableImage> connectionImages()
{
    return {
        {static_cast<int>(Source::SerialPort), ClickableImage::fromName(QStringLiteral("toolbarSerialPort"))},
        {static_cast<int>(Source::Bluetooth), ClickableImage::fromName(QStringLiteral("toolbarBluetooth"))},
        {static_cast<int>(Source::Network), ClickableImage::fromName(QStringLiteral("toolbarNetwork"))},
    };
}

} // namespace

Images::Images(connection::ISource& source)
    : source_(source)
    , pages_(pageImages())
    , connections_(connectionImages())
{
}

QStringList Images::connection() const
{
    // A kind outside the three (an edited file) shows the serial port.
    return connections_.value(source_.lastConnection().value(), connections_.value(Source::SerialPort)).sources();
}

QStringList Images::menu() const
{
    return page(Page::Menu);
}

QStringList Images::receiverParams() const
{
    return page(Page::ReceiverParams);
}

QStringList Images::terminal() const
{
    return page(Page::Terminal);
}

QStringList Images::satellites() const
{
    return page(Page::Satellites);
}

QStringList Images::logfiles() const
{
    return page(Page::Files);
}

QStringList Images::tools() const
{
    return page(Page::Tools);
}

// A page without an entry in pageImages() yields the sources of a default-constructed
// ClickableImage, so a new page needs its entry there.
QStringList Images::page(IMainToolbar::LastActivePage page) const
{
    return pages_.value(static_cast<int>(page)).sources();
}

} // namespace settings::model::main_toolbar
