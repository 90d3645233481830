/*
 * Gives each part of the receiver view settings its own subgroup: with the group "a", the file
 * settings lie below "a/file" and the tools below "a/tools".
 */
#include "settings/receiver/Razero.h"

namespace settings::receiver {

Razero::Razero(Storage& storage, QString const& group)
    : file_(storage, group + QStringLiteral("/file"))
    , tools_(storage, group + QStringLiteral("/tools"))
    , params_(storage, group + QStringLiteral("/params"))
    , meas_(storage, group + QStringLiteral("/meas"))
{
}

razero::IFile& Razero::file()
{
    return file_;
}

razero::ITools& Razero::tools()
{
    return tools_;
}

razero::IParams& Razero::params()
{
    return params_;
}

razero::IMeas& Razero::meas()
{
    return meas_;
}

} // namespace settings::receiver
