#include "model/ReceivedText.h"

#include "Model.h"

#include <QQmlEngine>

#include <utility>

namespace model {

namespace {

// Bytes enough for the newest limit characters, whatever they hold: a
// character takes at most 4 bytes, and the first few bytes kept may finish a
// character that began before them.
qsizetype bytesFor(int limit)
{
    return 4 * qsizetype(limit) + 4;
}

// Whether the view draws c as it is: a line end or tab, printable Latin-1,
// a Cyrillic letter or the punctuation of the program's languages.
bool drawnAsItIs(char16_t c)
{
    switch (c) {
    case u'\t':
    case u'\n':
    case u'\r':
    case u'\u2026': // …
    case u'\u2030': // ‰
    case u'\u2039': // ‹
    case u'\u203A': // ›
    case u'\u20AC': // €
    case u'\u2116': // №
    case u'\u2122': // ™
    case QChar::ParagraphSeparator:
        return true;
    default:
        return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF) || (c >= 0x400 && c <= 0x45F)
               || (c >= 0x2010 && c <= 0x2022);
    }
}

// text as the view draws it: every other character (a control character, a
// byte that is no UTF-8, which the decoder made U+FFFD, a character of
// another script or a surrogate pair) is one U+FFFD. Each character new to
// the view is a glyph drawn, from whichever of the machine's fonts has it,
// into caches that are kept; binary output, whose bytes read as characters
// of every script, so draws from as few glyphs as text does.
QString drawn(QString text)
{
    QChar* const chars = text.data();
    qsizetype const size = text.size();
    qsizetype kept = 0;
    for (qsizetype at = 0; at < size; ++at) {
        char16_t const c = chars[at].unicode();
        if (QChar::isHighSurrogate(c) && at + 1 < size && chars[at + 1].isLowSurrogate())
            ++at;
        chars[kept++] = drawnAsItIs(c) ? QChar(c) : QChar(QChar::ReplacementCharacter);
    }
    text.truncate(kept);
    return text;
}

} // namespace

ReceivedText::ReceivedText(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (show())
            m_timer.start();
    });
}

void ReceivedText::registerType()
{
    qmlRegisterType<ReceivedText>("main.View", 1, 0, "ReceivedText");
}

Model* ReceivedText::source() const
{
    return m_source;
}

void ReceivedText::setSource(Model* source)
{
    if (m_source == source)
        return;
    disconnect(m_blocks);
    m_source = source;
    if (m_source)
        m_blocks = connect(m_source, &Model::received, this, &ReceivedText::add);
    emit sourceChanged();
}

void ReceivedText::setLimit(int limit)
{
    if (m_limit == limit)
        return;
    m_limit = limit;
    if (m_limit <= 0)
        drop();
    else
        keepWithinLimit();
    updateWaiting();
    emit limitChanged();
}

void ReceivedText::setLongestLine(int longestLine)
{
    if (m_longestLine == longestLine)
        return;
    m_longestLine = longestLine;
    emit longestLineChanged();
}

void ReceivedText::add(QByteArray const& block, bool continued)
{
    if (!continued)
        restart();
    if (block.isEmpty() || m_limit <= 0) {
        updateWaiting();
        return;
    }
    m_waiting.append(block);
    keepWithinLimit();
    // The first block after a quiet spell at once, then once an interval.
    if (!m_timer.isActive() && show())
        m_timer.start();
    updateWaiting();
}

void ReceivedText::append(QString const& text)
{
    add(text.toUtf8());
}

void ReceivedText::drop()
{
    // A character begun at the end of what goes is still finished by the
    // bytes that follow.
    if (!m_waiting.isEmpty())
        take();
    m_text.clear();
    m_skipped = false;
    // The view starts a new line.
    m_column = 0;
    updateWaiting();
}

bool ReceivedText::show()
{
    QString const text = take();
    updateWaiting();
    if (text.isEmpty())
        return false;
    emit shown(text, std::exchange(m_skipped, false));
    return true;
}

QString ReceivedText::take()
{
    QString text = std::exchange(m_text, {});
    if (!m_waiting.isEmpty()) {
        text += inLines(drawn(m_decoder.decode(m_waiting)));
        m_waiting.clear();
    }
    if (text.size() > m_limit) {
        // The newest limit characters.
        text.remove(0, text.size() - qMax(m_limit, 0));
        m_skipped = true;
    }
    return text;
}

QString ReceivedText::inLines(QString const& text)
{
    if (m_longestLine <= 0)
        return text;
    QString lines;
    qsizetype copied = 0;
    // Just after the last comma or blank of the line in this text: where the
    // line breaks when it grows too long, rather than inside a value or a
    // word.
    qsizetype breakable = -1;
    for (qsizetype at = 0; at < text.size(); ++at) {
        QChar const c = text.at(at);
        // The line ends a text view reads.
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator) {
            m_column = 0;
            breakable = -1;
            continue;
        }
        if (m_column >= m_longestLine) {
            if (lines.isNull())
                lines.reserve(text.size() + text.size() / m_longestLine + 1);
            qsizetype const cut = breakable > copied ? breakable : at;
            lines.append(QStringView(text).sliced(copied, cut - copied));
            lines.append(u'\n');
            copied = cut;
            m_column = at - cut;
            breakable = -1;
        }
        ++m_column;
        if (c == u',' || c == u' ' || c == u'\t')
            breakable = at + 1;
    }
    if (lines.isNull())
        return text;
    lines.append(QStringView(text).sliced(copied));
    return lines;
}

void ReceivedText::restart()
{
    if (!m_waiting.isEmpty())
        m_text = take();
    m_decoder.reset();
}

void ReceivedText::keepWithinLimit()
{
    qsizetype const kept = bytesFor(m_limit);
    if (m_waiting.size() <= 2 * kept)
        return;
    m_waiting.remove(0, m_waiting.size() - kept);
    // What came before the bytes kept is beyond the limit too; the text
    // shown next fills the view, from a new line.
    m_skipped = true;
    m_text.clear();
    m_decoder.reset();
    m_column = 0;
}

void ReceivedText::updateWaiting()
{
    bool const waiting = !m_waiting.isEmpty() || !m_text.isEmpty();
    if (waiting == m_isWaiting)
        return;
    m_isWaiting = waiting;
    emit waitingChanged();
}

} // namespace model
