#pragma once

namespace razero::data::files::list::command {

// Deletes one file; the file name follows the name.
struct RemoveFile
{
    static constexpr char id[] = "FDel";
    static constexpr char name[] = "SET,INTMEM,FILE,DELETE,";
};

} // namespace razero::data::files::list::command
