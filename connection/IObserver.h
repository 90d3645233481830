#pragma once

#include "utils/connection/Authorization.h"

#include <QByteArray>
#include <QString>

#include <tuple>

namespace connection {

// The one listener of the connection layer: the program's communication
// object. Every call comes on the GUI thread, in the order things happened.
class IObserver
{
public:
    // (a login or a password is present, login, password)
    using authorization_t = std::tuple<bool, utils::connection::Authorization::login_t,
                                       utils::connection::Authorization::password_t>;

    virtual ~IObserver() = default;

    // The device is open and its settings were remembered.
    virtual void startOccured(authorization_t const& authorization) = 0;
    // The port was closed or lost.
    virtual void stopOccured() = 0;
    virtual void errorOccured(QString const& text) = 0;
    virtual void messageOccured(QString const& text) = 0;
    virtual void rawDataReceived(QByteArray const& data) = 0;
};

} // namespace connection
