#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace razero::data::params::messages {

// One entry of the message catalogue. The description is translated when it
// is asked for, so it follows the application language.
struct Message
{
    QByteArray group;
    QByteArray name;
    std::function<QString()> description;
    bool selected = false;
};

} // namespace razero::data::params::messages
