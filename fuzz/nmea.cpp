// NMEA sentences in any split of the stream, and every sentence found
// handed to the sentence parsers.

#include "Input.h"

#include "nmea/protocol/Parser.h"
#include "nmea/protocol/parser/message/gpgga/Response.h"
#include "nmea/protocol/parser/message/gpgst/Response.h"
#include "nmea/protocol/parser/message/gpmhu/Response.h"
#include "nmea/protocol/parser/message/gpmmb/Response.h"
#include "nmea/protocol/parser/message/gpmta/Response.h"
#include "nmea/protocol/parser/message/gpths/Response.h"
#include "nmea/protocol/parser/message/gpvtg/Response.h"
#include "nmea/protocol/parser/message/gpzda/Response.h"
#include "nmea/protocol/parser/message/gsa/Data.h"
#include "nmea/protocol/parser/message/gsv/Data.h"

namespace message = nmea::protocol::parser::message;

// One parser and one set of message objects serve the whole input, so what one sentence leaves
// behind meets the next.
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    fuzz::ensureApplication();
    nmea::protocol::Parser parser;
    message::gpgga::Response gga;
    message::gpgst::Response gst;
    message::gpmhu::Response mhu;
    message::gpmmb::Response mmb;
    message::gpmta::Response mta;
    message::gpths::Response ths;
    message::gpvtg::Response vtg;
    message::gpzda::Response zda;
    message::gsa::Data gsa;
    message::gsv::Data gsv;
    for (QByteArray const& block : fuzz::blocks(data, size)) {
        // A block may complete more than one sentence, so the same block is passed to process()
        // again until finished() is true.
        for (;;) {
            parser.process(block);
            auto& state = parser.state();
            if (state.complete()) {
                auto& result = parser.result();
                QByteArray const body = result.body();
                QByteArray const prefix = result.prefix();
                // Every body goes to every parser, whatever its kind, so each one also meets
                // sentences that are not its own.
                gga.parse(body);
                gst.parse(body);
                mhu.parse(body);
                mmb.parse(body);
                mta.parse(body);
                ths.parse(body);
                vtg.parse(body);
                zda.parse(body);
                gsa.parse(body, prefix);
                // The satellites are read only when parse() returned true.
                if (gsv.parse(body, prefix))
                    gsv.satellites();
                // The result is cleared after the last use of body and prefix and before the next
                // process() call.
                result.clear();
                state.setIdle();
            }
            // Tested after the result is handled, so a sentence that ends with the block is still
            // parsed.
            if (parser.finished())
                break;
        }
    }
    return 0;
}
