/*
 * Gives read access to the session values by const reference, two as choices and two as texts.
 */
#pragma once

namespace receiver::data::control {
// Forward declarations are enough for returning references; a caller using the values includes
// their headers.
class IEnum;
}
namespace utils::data::control {
class IString;
}

namespace razero::data::files::session {

// The session values as read from the receiver.
class IData
{
public:
    virtual ~IData() = default;

    virtual receiver::data::control::IEnum const& emmMode() const = 0;
    virtual receiver::data::control::IEnum const& fnameMode() const = 0;
    virtual utils::data::control::IString const& fileDuration() const = 0;
    virtual utils::data::control::IString const& fnamePrefix() const = 0;
};

} // namespace razero::data::files::session
