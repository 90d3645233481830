#pragma once

namespace razero::data::files::list::command {

// Deletes one file of a run over all files; the file name follows the name.
struct RemoveAll
{
    static constexpr char id[] = "FDlAll";
    static constexpr char name[] = "SET,INTMEM,FILE,DELETE,";
};

} // namespace razero::data::files::list::command
