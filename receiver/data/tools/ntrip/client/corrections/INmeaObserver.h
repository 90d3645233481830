#pragma once

#include <QByteArray>
#include <QString>

namespace receiver::data::tools::ntrip::client::corrections {

// The receiver's position as GGA sentences, or why there is none.
class INmeaObserver
{
public:
    virtual ~INmeaObserver() = default;

    // One complete sentence with its line end.
    virtual void nmeaObtained(QByteArray const& sentence) = 0;
    virtual void nmeaFailed(QString const& text) = 0;
};

} // namespace receiver::data::tools::ntrip::client::corrections
