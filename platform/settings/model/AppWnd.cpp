/*
 * Exposes the stored window geometry as properties. Each setter goes through store(), which writes
 * and returns true only for a different value, so setting a width of 800 twice signals once.
 */
#include "settings/model/AppWnd.h"
#include "settings/model/Store.h"

namespace settings::model {

AppWnd::AppWnd(IAppWnd& settings)
    : settings_(settings)
{
    // The signal reset() is itself the request: emitting it runs this handler. The settings are
    // restored first, so that receivers of the signals below read the default size.
    connect(this, &AppWnd::reset, this, [this] {
        settings_.reset();
        emit widthChanged();
        emit heightChanged();
        emit resetOccured();
    });
}

int AppWnd::x() const
{
    return settings_.x().value();
}

void AppWnd::setX(int value)
{
    if (store(settings_.x(), value))
        emit xChanged();
}

int AppWnd::y() const
{
    return settings_.y().value();
}

void AppWnd::setY(int value)
{
    if (store(settings_.y(), value))
        emit yChanged();
}

int AppWnd::width() const
{
    return settings_.width().value();
}

void AppWnd::setWidth(int value)
{
    if (store(settings_.width(), value))
        emit widthChanged();
}

int AppWnd::height() const
{
    return settings_.height().value();
}

void AppWnd::setHeight(int value)
{
    if (store(settings_.height(), value))
        emit heightChanged();
}

} // namespace settings::model
