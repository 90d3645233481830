#pragma once

#include "settings/IAppWnd.h"

#include <QObject>

namespace settings::model {

// The geometry of the main window in landscape orientation; x and y of -1
// mean no stored position. Every change is stored.
class AppWnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(int y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)

public:
    explicit AppWnd(IAppWnd& settings);

    int x() const;
    void setX(int value);
    int y() const;
    void setY(int value);
    int width() const;
    void setWidth(int value);
    int height() const;
    void setHeight(int value);

signals:
    void xChanged();
    void yChanged();
    void widthChanged();
    void heightChanged();
    // Restores the default geometry; resetOccured() follows the new size.
    void reset();
    void resetOccured();

private:
    IAppWnd& settings_;
};

} // namespace settings::model
