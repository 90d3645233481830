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
        text += inLines(m_decoder.decode(m_waiting));
        m_waiting.clear();
    }
    if (text.size() > m_limit) {
        // The newest limit characters, from a character's start: the second
        // half of a surrogate pair goes with its first.
        qsizetype cut = text.size() - qMax(m_limit, 0);
        if (cut < text.size() && text.at(cut).isLowSurrogate() && text.at(cut - 1).isHighSurrogate())
            ++cut;
        text.remove(0, cut);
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
        // The second half of a surrogate pair stays with its first.
        if (c.isLowSurrogate())
            continue;
        if (m_column >= m_longestLine) {
            if (lines.isNull())
                lines.reserve(text.size() + text.size() / m_longestLine + 1);
            qsizetype const cut = breakable > copied ? breakable : at;
            lines.append(QStringView(text).sliced(copied, cut - copied));
            lines.append(u'\n');
            copied = cut;
            m_column = 0;
            for (qsizetype i = cut; i < at; ++i)
                m_column += text.at(i).isLowSurrogate() ? 0 : 1;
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
