#pragma once

#include "settings/IMainToolbar.h"
#include "settings/connection/ISource.h"
#include "settings/model/main_toolbar/Images.h"

#include <QObject>

namespace settings::model {

// The page shown (an Enums::LastActivePage value) and the page shown before
// it, and the icons of the tool-bar buttons. Every page chosen is stored.
class MainToolbar : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int lastActivePage READ lastActivePage WRITE setLastActivePage NOTIFY lastActivePageChanged)
    Q_PROPERTY(settings::model::main_toolbar::Images* images READ images CONSTANT)

public:
    MainToolbar(IMainToolbar& settings, connection::ISource& source);

    int lastActivePage() const;
    void setLastActivePage(int page);

    // True for the page shown before the latest change of lastActivePage.
    Q_INVOKABLE bool isPreviousPage(int page) const;

    main_toolbar::Images* images();

signals:
    void lastActivePageChanged();
    // The tool bar is complete, or a view has just chosen the page itself:
    // the icons are read again.
    void update();
    // A device was confirmed on the open port / the port has closed.
    void connected();
    void disconnected();

private:
    static constexpr int none = -1;

    IMainToolbar& settings_;
    int page_;
    int previous_ = none;
    main_toolbar::Images images_;
};

} // namespace settings::model
