#pragma once

namespace connection::port::start_mode::settings {

// Opens an entry of the recent list.
struct Recent
{
};

} // namespace connection::port::start_mode::settings
