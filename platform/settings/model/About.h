#pragma once

#include "settings/IAbout.h"
#include "settings/ISettingValue.h"
#include "settings/connection/IReceiverProtocol.h"
#include "settings/model/about/Protocols.h"

#include <QObject>
#include <QString>

namespace settings::model {

// What the program tells about itself, the device protocols searched on a
// new connection, and the switch of the terminal mode: while it is on, a new
// connection skips the device search.
class About : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString date READ date CONSTANT)
    Q_PROPERTY(settings::model::about::Protocols* protocols READ protocols CONSTANT)
    Q_PROPERTY(bool terminalMode READ terminalMode WRITE setTerminalMode NOTIFY terminalModeChanged)

public:
    About(IAbout& about, connection::IReceiverProtocol& protocols, ISettingValue<bool>& terminalMode);

    QString version() const;
    QString date() const;
    about::Protocols* protocols();
    bool terminalMode() const;
    void setTerminalMode(bool value);

signals:
    void terminalModeChanged();

private:
    IAbout& about_;
    about::Protocols protocols_;
    ISettingValue<bool>& terminalMode_;
};

} // namespace settings::model
