#pragma once

#include <QByteArrayList>

namespace razero::data::ports {

// The message names the receiver may report, in the order it reports them.
class Names
{
public:
    Names() = delete;

    static QByteArrayList const& list();
};

} // namespace razero::data::ports
