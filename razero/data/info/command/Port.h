#pragma once

#include <QObject>
#include <QString>

namespace razero::data::info::command {

// The port through which the application talks to the receiver.
struct Port
{
    static constexpr char id[] = "Port";
    static constexpr char name[] = "GET,PORT";
    static QString title() { return QObject::tr("Current Port"); }
};

} // namespace razero::data::info::command
