/*
 * Builds a stateless classifier that compares prefixes only, so "ANS,CMD,OK" followed by further
 * bytes, such as a line end, still gives true.
 */
#include "razero/data/control/Helper.h"

namespace razero::data::control {

std::function<std::optional<bool>(QByteArrayView)> Helper::fnSendRsp()
{
    return [](QByteArrayView body) -> std::optional<bool> {
        if (body.startsWith("ANS,CMD,OK"))
            return true;
        if (body.startsWith("ANS,CMD,FAILED"))
            return false;
        return std::nullopt;
    };
}

} // namespace razero::data::control
