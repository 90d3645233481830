#pragma once

// The program's own font, Roboto, compiled into the program as
// ":/assets/fonts/Roboto.ttf". The program and every test that draws its
// views set it up with this one function, so that they measure texts alike.
namespace ProgramFont {

// Adds the font to the application's font database and makes it the
// application's font. A missing font is logged with its path; the platform
// font stays. Call after the application object exists.
void install();

} // namespace ProgramFont
