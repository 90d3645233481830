#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <vector>

namespace razero::protocol::parser {

// Answers a frame handler's questions about the texts it is given: the first
// "*", the first "$", the first CR LF, the XOR of the first bytes. Within one
// block these texts are suffixes of one text (the block, or the kept text with
// the block appended), one per frame start. The first question of a kind about
// a text reads it as asked; the second gathers the answers for the whole text
// in one pass, so that a text full of frame starts is read a bounded number of
// times, not once per frame start. The text must stay alive until forget().
class TextIndex
{
public:
    // The next text asked about may be another one.
    void forget();

    // The offset of the first "*" in text, or -1.
    qsizetype star(QByteArrayView text);
    // The offset of the first "$" in text, or -1.
    qsizetype dollar(QByteArrayView text);
    // The offset of the first CR LF in text, or -1.
    qsizetype crlf(QByteArrayView text);
    // The XOR of the first size bytes of text.
    quint8 xorOf(QByteArrayView text, qsizetype size);

private:
    struct Positions
    {
        int asked = 0;
        bool built = false;
        // The distance of each occurrence from the end of the text, the one
        // nearest to its start first.
        std::vector<qsizetype> fromEnd;
    };

    // Makes text the one answered for unless it is a suffix of it.
    void adopt(QByteArrayView text);
    qsizetype find(QByteArrayView text, QByteArrayView needle, Positions& positions);

    char const* m_end = nullptr;
    qsizetype m_size = 0;
    Positions m_stars;
    Positions m_dollars;
    Positions m_crlfs;
    int m_xorAsked = 0;
    // The XOR of the last k bytes of the text at k.
    std::vector<quint8> m_xor;
};

} // namespace razero::protocol::parser
