#pragma once

#include "settings/IAbout.h"

namespace settings {

// The version the application object carries and the day this library was
// built.
class About final : public IAbout
{
public:
    QString version() const override;
    QString date() const override;
};

} // namespace settings
