/*
 * Holds the id and the command text of the extended version request.
 */
#pragma once

namespace razero::data::info::version {

struct Command
{
    static constexpr char id[] = "VEREXT";
    static constexpr char name[] = "GET,VER,EXT";
};

} // namespace razero::data::info::version
