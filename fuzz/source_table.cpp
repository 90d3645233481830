// A caster's source table, in whatever portions it arrives.

#include "Input.h"

#include "utils/SourceTable.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    utils::SourceTable table;
    for (QByteArray const& block : fuzz::blocks(data, size))
        table.parse(block);
    for (qsizetype i = 0; i < table.data().count(); ++i) {
        (void)table.data().mountpoint(i);
        (void)table.data().nmea(i);
    }
    return 0;
}
