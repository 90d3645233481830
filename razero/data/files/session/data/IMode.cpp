/*
 * Sets the choice by key, asking name() for the title each time.
 */
#include "razero/data/files/session/data/IMode.h"

namespace razero::data::files::session::data {

void IMode::setValue(QByteArrayView key)
{
    set(name(), QString::fromLatin1(key));
}

} // namespace razero::data::files::session::data
