/*
 * Turns the version chosen for a request into the header value that Corrections::sendRequest()
 * announces.
 */
#include "receiver/data/tools/ntrip/client/Version.h"

#include <QDebug>

namespace receiver::data::tools::ntrip::client {

QByteArray ntripVersion(server::Input::Version version)
{
    QByteArray const prefix = QByteArrayLiteral("Ntrip/");
    switch (version) {
    case server::Input::Ntrip1:
        return prefix + "1.0";
    case server::Input::Ntrip2:
        return prefix + "2.0";
    }
    // Reached only by a number outside the enumerators.
    qDebug() << "unexpected error";
    return prefix + "1.0";
}

} // namespace receiver::data::tools::ntrip::client
