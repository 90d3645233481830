#pragma once

namespace connection::port::start_mode::settings {

// Opens the connection opened last.
struct Last
{
};

} // namespace connection::port::start_mode::settings
