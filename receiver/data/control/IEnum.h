#pragma once

#include <QString>
#include <QStringList>

namespace receiver::data::control {

// A fixed list of choices with a title and the current position (-1: none).
class IEnum
{
public:
    virtual ~IEnum() = default;

    virtual QString name() const = 0;
    virtual qint64 index() const = 0;
    virtual QStringList aliases() const = 0;
};

} // namespace receiver::data::control
