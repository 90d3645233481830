#pragma once

#include <QString>

namespace settings {

// What the program tells about itself.
class IAbout
{
public:
    virtual ~IAbout() = default;

    // The program version.
    virtual QString version() const = 0;
    // The day the program was built, "yyyy-MM-dd".
    virtual QString date() const = 0;
};

} // namespace settings
