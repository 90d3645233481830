#pragma once

#include <QByteArrayView>

#include <functional>
#include <optional>

namespace razero::data::control {

// Sorts the answers to SET commands.
class Helper
{
public:
    Helper() = delete;

    // A body beginning with "ANS,CMD,OK" is accepted (true), one beginning
    // with "ANS,CMD,FAILED" refused (false); anything else carries a
    // parameter value (no verdict).
    static std::function<std::optional<bool>(QByteArrayView)> fnSendRsp();
};

} // namespace razero::data::control
