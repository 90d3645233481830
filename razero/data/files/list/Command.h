#pragma once

#include <QByteArray>

namespace razero::data::files::list {

// Reads the list of recorded files.
struct Command
{
    static constexpr char id[] = "FList";
    static constexpr char text[] = "INTMEM,LIST";
    static inline QByteArray const name = QByteArray("GET,") + text;
};

} // namespace razero::data::files::list
