#pragma once

class QUrl;

namespace Program {

// The whole life of the program: builds the process-wide objects, publishes
// them to QML, loads the window from the given URL and runs the event loop;
// returns the loop's result. Everything is destroyed in reverse order before
// it returns.
int run(int& argc, char** argv, QUrl const& window);

} // namespace Program
