/*
 * Keeps one flag per satellite system and finds it by the number of the enumerator.
 */
#include "settings/Satellites.h"

namespace settings {

namespace {

// The position is the numeric value of the System, so the order must follow that enumeration.
// Renaming an entry leaves flags stored under the old key unread.
char const* const systemKeys[Satellites::systems] = {
    "gps", "glonass", "galileo", "beidou", "qzss", "sbas", "irnss", "unknown",
};

} // namespace

Satellites::Satellites(Storage& storage, QString const& group)
{
    for (int i = 0; i < systems; ++i)
        visible_[i] = std::make_unique<Value<bool>>(
            storage, group + QLatin1Char('/') + QLatin1String(systemKeys[i]), true);
}

ISettingValue<bool>& Satellites::visible(utils::satellites::System system)
{
    int const index = static_cast<int>(system);
    // Both ends are checked before indexing: -1 and 8 give the flag of Unknown, 7 is the last
    // index used directly.
    if (index < 0 || index >= systems)
        return *visible_[static_cast<int>(utils::satellites::System::Unknown)];
    return *visible_[index];
}

} // namespace settings
