#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace connection {

// The one live device connection, as the program drives it.
class IInstance
{
public:
    virtual ~IInstance() = default;

    virtual void startNew() = 0;
    virtual void startLast() = 0;
    virtual void startRecent(qint64 index) = 0;
    virtual void stop() = 0;
    virtual void send(QByteArray const& data) = 0;
};

} // namespace connection
