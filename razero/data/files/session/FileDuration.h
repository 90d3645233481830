#pragma once

#include <QObject>
#include <QString>

namespace razero::data::files::session {

// The length of one recorded file, in minutes.
struct FileDuration
{
    static QString title() { return QObject::tr("File duration, min"); }
    static QString text(long long value) { return QString::number(value); }
};

} // namespace razero::data::files::session
