#pragma once

namespace connection::port::start_mode::settings {

// Opens the connection edited on the connection page.
struct New
{
};

} // namespace connection::port::start_mode::settings
