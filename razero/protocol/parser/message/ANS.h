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
    qsizetype givenUpAt(int stage, QByteArrayView pending, QByteArrayView block, bool ownStar) const override;
    QByteArrayList held(int stage, receiver::protocol::parser::IResult const& result) const override;
    qsizetype awaited(int stage, QByteArrayView pending,
                      receiver::protocol::parser::IResult const& result) const override;

    void forgetText() override;

private:
    static constexpr char identifier[] = "ANS";
    // The part of a frame that a wait for more holds.
    enum Stage { Header = 1, Body = 2, Sum = 3 };

    // Reads the header at the start of text into head and the body length
    // into the result; false when the frame waits or is rejected.
    bool header(QByteArrayView text, receiver::protocol::parser::IState& state,
                receiver::protocol::parser::IResult& result, QByteArrayView& head);
    // Whether head holds at least three parts that are not empty.
    static bool threeParts(QByteArrayView head);
    // The last part of head that is not empty as a body length; 0 when it
    // does not read as a number.
    long long bodyLength(QByteArrayView head);
    // head: the header read from text, empty when the result holds it;
    // bodyAt: where the body starts in text, -1 when the result holds it.
    void sum(QByteArrayView text, receiver::protocol::parser::IState& state,
             receiver::protocol::parser::IResult& result, QByteArrayView head, qsizetype bodyAt,
             qsizetype offset);

    // The end of the header whose body length was read last, and that length.
    char const* m_lengthOf = nullptr;
    long long m_length = 0;
};

} // namespace razero::protocol::parser::message
