#pragma once

#include <QByteArray>

namespace razero::data::files::session {

// Reads the session ("GET," and the text); the text alone names the session
// in the write, which carries no id.
struct Command
{
    static constexpr char id[] = "FSes";
    static constexpr char text[] = "INTMEM,SESSION";
    static inline QByteArray const name = QByteArray("GET,") + text;
};

} // namespace razero::data::files::session
