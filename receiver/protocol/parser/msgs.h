#pragma once

#include "receiver/protocol/parser/IMessage.h"

#include <QByteArrayView>
#include <QHashFunctions>

#include <memory>
#include <unordered_map>

namespace receiver::protocol::parser {

// The handlers of a parser, one per message kind, created in the order given
// and found by the bytes of their identifier. Base is the handler interface
// the parser works with; the registry owns the handlers.
template <typename Base, typename... Handlers>
class msgs
{
public:
    msgs()
    {
        (add(std::make_unique<Handlers>()), ...);
    }

    // The handler registered for exactly these bytes, or null.
    Base* find(QByteArrayView id) const
    {
        auto const found = m_handlers.find(id);
        return found == m_handlers.end() ? nullptr : found->second.get();
    }

private:
    struct Hash
    {
        std::size_t operator()(QByteArrayView id) const noexcept { return qHash(id); }
    };

    void add(std::unique_ptr<Base> handler)
    {
        // The key views the identifier the handler keeps for its whole life.
        QByteArrayView const id = handler->id_view();
        m_handlers.try_emplace(id, std::move(handler));
    }

    std::unordered_map<QByteArrayView, std::unique_ptr<Base>, Hash> m_handlers;
};

} // namespace receiver::protocol::parser
