/*
 * Hands one block to the parser again and again until the parser reports it finished, passing each
 * completed result on.
 */
#include "receiver/protocol/Core.h"

#include <utility>

namespace receiver::protocol {

Core::Core(std::unique_ptr<IParser> parser, ICoreObserver& observer)
    : m_parser(std::move(parser))
    , m_observer(observer)
{}

void Core::parse(QByteArray const& block)
{
    for (;;) {
        m_parser->process(block);
        auto& state = m_parser->state();
        if (state.complete()) {
            auto& result = m_parser->result();
            // Reported before clear(), since the references lead into the result.
            m_observer.parsedData(result.body(), result.prefix());
            result.clear();
            state.setIdle();
        }
        if (m_parser->finished())
            return;
    }
}

} // namespace receiver::protocol
