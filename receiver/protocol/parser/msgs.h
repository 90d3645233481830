#pragma once

#include "receiver/protocol/parser/IMessage.h"

#include <QByteArrayView>

#include <memory>
#include <vector>

namespace receiver::protocol::parser {

// The handlers of a parser, one per message kind, created in the order given
// and found by the bytes of their identifier. Base is the handler interface
// the parser works with; the registry owns the handlers. A parser has a
// handful of kinds and looks one up for every identifier in the stream and
// every block of a pending frame, so they are compared in turn: cheaper than
// hashing the identifier.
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
        for (Entry const& entry : m_handlers) {
            if (entry.id == id)
                return entry.handler.get();
        }
        return nullptr;
    }

    // Calls f with every handler, in the order they were created.
    template <typename F>
    void forEach(F&& f) const
    {
        for (Entry const& entry : m_handlers)
            f(*entry.handler);
    }

private:
    struct Entry
    {
        // Views the identifier the handler keeps for its whole life.
        QByteArrayView id;
        std::unique_ptr<Base> handler;
    };

    void add(std::unique_ptr<Base> handler)
    {
        // The first handler of an identifier is the one found.
        if (find(handler->id_view()))
            return;
        QByteArrayView const id = handler->id_view();
        m_handlers.push_back({id, std::move(handler)});
    }

    std::vector<Entry> m_handlers;
};

} // namespace receiver::protocol::parser
