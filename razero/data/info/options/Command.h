/*
 * Names the request that reads the receiver's option list.
 */
#pragma once

namespace razero::data::info::options {

struct Command
{
    static constexpr char id[] = "OPTS";
    static constexpr char name[] = "GET,OPTIONS";
};

} // namespace razero::data::info::options
