/*
 * Chains the request signal directly to the reply, with no slot between.
 */
#include "connection/scanner/bluetooth/Permissions.h"

namespace connection::scanner::bluetooth {

Permissions::Permissions()
{
    connect(this, &Permissions::check, this, &Permissions::finished);
}

} // namespace connection::scanner::bluetooth
