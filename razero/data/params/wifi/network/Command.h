#pragma once

#include <QByteArray>
#include <QString>

namespace razero::data::params::wifi::network {

// The value that joins a network: name ",," password.
class Command
{
public:
    Command() = delete;

    static QByteArray value(QString const& name, QString const& password);
    // An answer as it may be logged: whatever follows ",," (a password the
    // receiver may echo) is replaced by "****".
    static QByteArray masked(QByteArray const& answer);
};

} // namespace razero::data::params::wifi::network
