// The caster's answer to a stream request, read block by block up to the
// end of its header, for either block size.

#include "Input.h"

#include "receiver/data/tools/ntrip/client/corrections/Http.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    fuzz::ensureApplication();
    for (qsizetype const blockSize : {qsizetype(1024), qsizetype(4086)}) {
        receiver::data::tools::ntrip::client::corrections::Http http;
        QByteArray after;
        for (QByteArray const& block : fuzz::blocks(data, size)) {
            if (http.complete)
                after += http.data(block);
            else
                http.parse(block, blockSize);
        }
        // Nothing of an HTTP header is ever data, and every byte after it is.
        if (http.complete && http.ok && size > 0) {
            QByteArray const stream(reinterpret_cast<char const*>(data + 1), qsizetype(size - 1));
            qsizetype const end = stream.indexOf("\r\n\r\n");
            if (stream.startsWith("HTTP/") && (end < 0 || http.body + after != stream.mid(end + 4)))
                __builtin_trap();
        }
    }
    return 0;
}
