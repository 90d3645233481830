#pragma once

#include "settings/IAbout.h"
#include "settings/connection/IReceiverProtocol.h"
#include "settings/model/about/Protocols.h"

#include <QObject>
#include <QString>

namespace settings::model {

// What the program tells about itself, and the device protocols searched
// on a new connection.
class About : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString date READ date CONSTANT)
    Q_PROPERTY(settings::model::about::Protocols* protocols READ protocols CONSTANT)

public:
    About(IAbout& about, connection::IReceiverProtocol& protocols);

    QString version() const;
    QString date() const;
    about::Protocols* protocols();

private:
    IAbout& about_;
    about::Protocols protocols_;
};

} // namespace settings::model
