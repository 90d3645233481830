#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

namespace razero::data::files::session {

// The text the receiver puts in front of every file name. It is one field
// of a comma-separated command line, so it may hold neither a separator
// ("," "$" "*") nor a control character.
struct FnamePrefix
{
    static QString title() { return QObject::tr("File prefix"); }

    static bool acceptable(QStringView prefix)
    {
        for (QChar const c : prefix) {
            if (c == u',' || c == u'$' || c == u'*' || c.category() == QChar::Other_Control)
                return false;
        }
        return true;
    }

    static QString refusedText()
    {
        return QObject::tr("The file prefix may not hold \",\", \"$\", \"*\" or a control character");
    }
};

} // namespace razero::data::files::session
