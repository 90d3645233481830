/*
 * Names the request that reads all the identifiers in one answer.
 */
#pragma once

namespace razero::data::info::ids {

struct Command
{
    static constexpr char id[] = "IdAll";
    static constexpr char name[] = "GET,ID,ALL";
};

} // namespace razero::data::info::ids
