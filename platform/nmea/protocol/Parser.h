#pragma once

#include "receiver/protocol/IParser.h"
#include "receiver/protocol/parser/Result.h"
#include "receiver/protocol/parser/State.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace nmea::protocol {

// Picks NMEA 0183 sentences ("$", address, fields, "*", two hex digits, line
// end) out of raw blocks in whatever pieces they arrive. Each sentence whose
// checksum holds becomes one result: the prefix is the address ("GPGGA"), the
// body the sentence from the address up to the "*". Sentences with a wrong
// checksum are dropped with a debug line; everything else in the stream, the
// receiver's own "$ANS," and "$MSG," frames included, is skipped.
class Parser : public receiver::protocol::IParser
{
public:
    // The most text kept while a sentence waits for the rest of it.
    static constexpr qsizetype maxPending = 64 * 1024;

    // Wait stages kept in the state's wait record between blocks.
    enum Stage : receiver::protocol::parser::state::IWait::Block {
        WaitAddress = 0,  // "$" seen, the address is not complete yet
        WaitFields = 1,   // the fields are not complete yet; name is the address
        WaitChecksum = 2, // the checksum digits are not complete yet
    };

    Parser() = default;

    void process(QByteArray const& block) override;
    bool finished() const override;
    receiver::protocol::parser::IState& state() override;
    receiver::protocol::parser::IResult& result() override;
    // Sentences that came and could not be read (their checksum), so far.
    quint64 unread() const { return m_unread; }

private:
    enum class Kind { NotSentence, Incomplete, Complete, Broken };
    struct Scan
    {
        Kind kind = Kind::NotSentence;
        Stage stage = WaitAddress;
        qsizetype end = 0;     // offset just after the checksum digits
        qsizetype star = 0;    // offset of the "*"
        qsizetype address = 0; // length of the address
    };

    static Scan scan(QByteArrayView text);
    // The offset of the next "$" in m_text from m_pos on that may begin a
    // sentence, or -1.
    qsizetype nextStart();
    QByteArray prefix(QByteArrayView address);
    static bool validAddress(QByteArrayView address);

    receiver::protocol::parser::State m_state;
    receiver::protocol::parser::Result m_result;
    // The text being scanned: what was pending followed by the current block.
    QByteArray m_text;
    // Where the next search for "$" starts in m_text.
    qsizetype m_pos = 0;
    // The current block still holds text to scan.
    bool m_inBlock = false;
    // Addresses seen so far, handed out as the results' prefixes.
    static constexpr qsizetype maxAddresses = 32;
    QList<QByteArray> m_addresses;
    // Where the last address was found among them.
    qsizetype m_lastAddress = -1;
    quint64 m_unread = 0;
};

} // namespace nmea::protocol
