#include "settings/Collection.h"

namespace settings {

Collection::Collection()
    : Collection(Storage::defaultPath())
{
}

Collection::Collection(QString const& filePath)
    : storage_(filePath)
    , connection_(storage_, QStringLiteral("connection"))
{
}

Collection::~Collection() = default;

IConnection& Collection::connection()
{
    return connection_;
}

void Collection::sync()
{
    storage_.sync();
}

QString const& Collection::filePath() const
{
    return storage_.filePath();
}

} // namespace settings
