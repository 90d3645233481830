#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <bitset>
#include <vector>

namespace razero::protocol::parser {

// Follows the body of an answer taken by the length its header declares as
// it arrives, for what a body does not carry after its first line: a whole
// frame or sentence ("$", an identifier, ",", its fields, "*" and two
// hexadecimal digits) whose checksum holds, or the end of one ("*", two
// hexadecimal digits, CR LF) with nothing begun after it. Either tells that
// the length came damaged upward: the answer ended before it, and what
// follows is the stream's. Every byte is read once.
class BodyWatch
{
public:
    // A body begins: nothing of it read yet.
    void start();
    // Reads the next bytes of the body; true once it holds a whole frame
    // after its first line.
    bool read(QByteArrayView bytes);
    // What was read passed a frame's end after the body's first line, and
    // no frame began since.
    bool ended() const;

private:
    // A "$" whose identifier is still being read.
    struct Start
    {
        // The XOR of the bytes read up to its "$", itself included.
        quint8 sum = 0;
        qsizetype identifier = 0;
    };

    void take(char c);
    void startOrStar(char c);
    // After a "*": the checksum digits, then the CR LF.
    bool afterStar(char c);

    bool m_firstLine = false;
    bool m_cr = false;
    // The XOR of the bytes read while a frame may be under way.
    quint8 m_sum = 0;
    std::vector<Start> m_starts;
    // The sums of the "$"s since the last "*" whose identifier and its ","
    // came, while only frame text followed.
    std::bitset<256> m_begun;
    // Bytes read after a "*": -1 when not after one.
    int m_afterStar = -1;
    quint8 m_starSum = 0;
    int m_value = 0;
    bool m_whole = false;
    bool m_ended = false;
};

} // namespace razero::protocol::parser
