#pragma once

#include "razero/protocol/parser/Message.h"

namespace razero::protocol::parser::message {

// Answers: "ANS," header up to CR LF declaring the body length, the body,
// "*" and the checksum over the prefix with its "$", the header and the body.
class ANS : public Message
{
public:
    QByteArray id() const override;
    QByteArrayView id_view() const override;
    void process(QByteArrayView text, receiver::protocol::parser::IState& state,
                 receiver::protocol::parser::IResult& result) override;
    bool needsMore(int stage, QByteArrayView pending, QByteArrayView block,
                   receiver::protocol::parser::IResult const& result) const override;

private:
    static void reject(QString const& line, receiver::protocol::parser::IState& state,
                       receiver::protocol::parser::IResult& result);
    bool header(QByteArrayView text, receiver::protocol::parser::IState& state,
                receiver::protocol::parser::IResult& result, qsizetype& offset);
    bool body(QByteArrayView text, receiver::protocol::parser::IState& state,
              receiver::protocol::parser::IResult& result, qsizetype& offset);
    void sum(QByteArrayView text, receiver::protocol::parser::IState& state,
             receiver::protocol::parser::IResult& result, qsizetype offset);
};

} // namespace razero::protocol::parser::message
