/*
 * Holds a window geometry whose four setters all go through set().
 */
#include "kit/AppWnd.h"

namespace kit {

AppWnd::AppWnd(QObject* parent)
    : RecordingModel(parent)
{
    connect(this, &AppWnd::reset, this, [this] { record(QStringLiteral("reset")); });
}

void AppWnd::restore()
{
    x_ = y_ = -1;
    width_ = 1001;
    height_ = 700;
    emit xChanged();
    emit yChanged();
    emit widthChanged();
    emit heightChanged();
    clearCalls();
}

void AppWnd::set(int& member, int value, QString const& name, void (AppWnd::*changed)())
{
    // Recorded before the comparison: writing x=12 twice leaves two entries but emits xChanged
    // once, at the first write.
    record(QStringLiteral("%1=%2").arg(name).arg(value));
    if (member == value)
        return;
    member = value;
    emit(this->*changed)();
}

} // namespace kit
