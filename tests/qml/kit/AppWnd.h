#pragma once

#include "kit/RecordingModel.h"

namespace kit {

// The stored window geometry: x, y, width and height, set by the test or
// written by the window (each write recorded as "x=12"). The signal
// `reset()` is recorded only; a test that plays the settings library sets
// the values and emits `resetOccured()` itself.
class AppWnd : public RecordingModel
{
    Q_OBJECT
    Q_PROPERTY(int x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(int y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)

public:
    explicit AppWnd(QObject* parent = nullptr);

    int x() const { return x_; }
    void setX(int value) { set(x_, value, QStringLiteral("x"), &AppWnd::xChanged); }
    int y() const { return y_; }
    void setY(int value) { set(y_, value, QStringLiteral("y"), &AppWnd::yChanged); }
    int width() const { return width_; }
    void setWidth(int value) { set(width_, value, QStringLiteral("width"), &AppWnd::widthChanged); }
    int height() const { return height_; }
    void setHeight(int value) { set(height_, value, QStringLiteral("height"), &AppWnd::heightChanged); }

    // No stored position, 1001 x 700, nothing recorded.
    void restore();

signals:
    void xChanged();
    void yChanged();
    void widthChanged();
    void heightChanged();
    void reset();
    void resetOccured();

private:
    void set(int& member, int value, QString const& name, void (AppWnd::*changed)());

    int x_ = -1;
    int y_ = -1;
    int width_ = 1001;
    int height_ = 700;
};

} // namespace kit
