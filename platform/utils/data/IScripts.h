#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace utils::data {

// A store of command scripts of one device family.
class IScripts
{
public:
    virtual ~IScripts() = default;

    virtual void read() = 0;
    virtual void send(long long index, bool interactive) = 0;
    virtual QStringList names() = 0;
    virtual QList<QByteArray> commands(long long index) = 0;
};

} // namespace utils::data
