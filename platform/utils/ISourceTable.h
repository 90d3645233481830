#pragma once

namespace utils {

namespace source_table {
class IData;
class IError;
} // namespace source_table

// A caster's source table: its stream rows and the lines that were none.
class ISourceTable
{
public:
    virtual ~ISourceTable() = default;

    virtual void clear() = 0;
    virtual source_table::IData& data() = 0;
    virtual source_table::IError& error() = 0;
};

} // namespace utils
