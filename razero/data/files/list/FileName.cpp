/*
 * Checks a name with plain substring tests, so "a..b" is refused just as "../b" is, then scans for
 * control characters.
 */
#include "razero/data/files/list/FileName.h"

namespace razero::data::files::list {

bool FileName::valid(QStringView name)
{
    if (name.isEmpty() || name.contains(u"..") || name.contains(u'/') || name.contains(u'\\'))
        return false;
    for (QChar const c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace razero::data::files::list
