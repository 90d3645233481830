// The caster's answer to a stream request, read block by block up to the
// end of its header, for either block size.

#include "Input.h"

#include "receiver/data/tools/ntrip/client/corrections/Http.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    fuzz::ensureApplication();
    for (qsizetype const blockSize : {qsizetype(1024), qsizetype(4086)}) {
        receiver::data::tools::ntrip::client::corrections::Http http;
        for (QByteArray const& block : fuzz::blocks(data, size)) {
            if (http.complete)
                break;
            http.parse(block, blockSize);
        }
        // Nothing of an HTTP header is ever data.
        if (http.complete && http.ok && http.buffer.startsWith("HTTP/")) {
            qsizetype const end = http.buffer.indexOf("\r\n\r\n");
            if (end < 0 || http.body != http.buffer.mid(end + 4))
                __builtin_trap();
        }
    }
    return 0;
}
