// The bodies of the receiver's answers, each handed to the parser of the
// answer it claims to be: the first byte picks the parser.

#include "Input.h"

#include "razero/data/files/list/Response.h"
#include "razero/data/info/ids/Response.h"
#include "razero/data/info/version/Response.h"
#include "razero/data/params/battery/Response.h"
#include "razero/data/params/bluetooth/status/Response.h"
#include "razero/data/params/serial_port/ports/Response.h"
#include "razero/data/params/tcp/ports/Response.h"
#include "razero/data/params/wifi/networks/Response.h"
#include "razero/data/params/wifi/status/Response.h"

namespace params = razero::data::params;

// The parser is built anew for each input, so no parser object carries over from one run to the
// next.
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    // Without a first byte there is nothing to pick a parser by, and size - 1 below would wrap
    // around.
    if (size == 0)
        return 0;
    fuzz::ensureApplication();
    // An input of one byte gives an empty body, which the chosen parser still gets.
    QByteArray const body(reinterpret_cast<char const*>(data + 1), qsizetype(size - 1));
    // The divisor is the number of parsers: a first byte of 10 gives 1, and 8 falls to the
    // default. Changing it sends saved inputs to other parsers.
    switch (data[0] % 9) {
    case 0: razero::data::info::ids::Response().parse(body); break;
    case 1: razero::data::info::version::Response().parse(body); break;
    case 2: params::battery::Response().parse(body); break;
    case 3: params::bluetooth::status::Response().parse(body); break;
    case 4: params::serial_port::ports::Response().parse(body); break;
    case 5: params::tcp::ports::Response().parse(body); break;
    case 6: params::wifi::networks::Response().parse(body); break;
    case 7: params::wifi::status::Response().parse(body); break;
    default: razero::data::files::list::Response().parse(body); break;
    }
    return 0;
}
