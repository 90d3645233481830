// Razero frames in any split of the stream.

#include "Input.h"

#include "razero/protocol/Parser.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    razero::protocol::Parser parser;
    for (QByteArray const& block : fuzz::blocks(data, size)) {
        // The same block is passed again until finished() is true, since it may complete several
        // frames.
        for (;;) {
            parser.process(block);
            auto& state = parser.state();
            if (state.complete()) {
                auto& result = parser.result();
                (void)result.body_view();
                (void)result.prefix_view();
                // Clearing follows the two views, which are read while the result still holds the
                // frame.
                result.clear();
                state.setIdle();
            }
            if (parser.finished())
                break;
        }
    }
    return 0;
}
