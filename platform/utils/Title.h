#pragma once

#include <QString>

namespace utils {

// Signs and titles shared by the parameter labels.
class Title
{
public:
    static QString degree();  // "°"
    static QString micro();   // "µ"
    // Title of the receiver's elevation mask, translated when asked.
    static QString elMask();
};

} // namespace utils
