#pragma once

#include "razero/protocol/parser/Message.h"

#include <QByteArrayList>

namespace razero::protocol::parser::message {

// Unsolicited messages: "MSG," name "," fields "*" checksum over the text
// from "MSG" up to the "*". Only the names in accepted() are taken.
class MSG : public Message
{
public:
    QByteArray id() const override;
    QByteArrayView id_view() const override;
    void process(QByteArrayView text, receiver::protocol::parser::IState& state,
                 receiver::protocol::parser::IResult& result) override;
    bool needsMore(int stage, QByteArrayView pending, QByteArrayView block,
                   receiver::protocol::parser::IResult const& result) const override;
    qsizetype givenUpAt(int stage, QByteArrayView pending, QByteArrayView block, bool ownStar) const override;
    QByteArrayList held(int stage, receiver::protocol::parser::IResult const& result) const override;

    static QByteArrayList const& accepted();

private:
    static constexpr char identifier[] = "MSG";
    // The part of a frame that a wait for more holds.
    enum Stage { Name = 1, Body = 2, Sum = 3 };

    // body: the body read from text, empty when the result holds it.
    void sum(QByteArrayView text, receiver::protocol::parser::IState& state,
             receiver::protocol::parser::IResult& result, QByteArrayView body, qsizetype offset);
};

} // namespace razero::protocol::parser::message
