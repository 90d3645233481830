#pragma once

#include "model/Utf8Stream.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

Q_MOC_INCLUDE("Model.h")
class Model;

namespace model {

// What the device sends, gathered for a view that shows it as text: the
// first block after a quiet spell is shown at once, the blocks that follow
// while the stream runs once every interval. Only what the view keeps waits
// (enough bytes for the newest limit characters), copied together, and the
// bytes are read as UTF-8 only when shown, so a block costs little more than
// its bytes, whatever it holds and however small it is: a device that hands
// out its lines a few bytes at a time sends many blocks, each read into room
// for a whole read (connection::port::Port::blockSize), and a block kept as
// it came would keep that room. The text shown is the one the main model's blocks read
// one by one would give (Model::responsedRawData), save that
// - a character other than a line end, a tab, printable Latin-1, a Cyrillic
//   letter or common punctuation (a control character, a byte that is no
//   UTF-8, a character of another script) is shown as U+FFFD, so that a
//   stream of binary output (corrections a base sends, a wrong line rate)
//   brings the view no more distinct characters, each a glyph to draw and
//   keep, than text does;
// - a line longer than longestLine characters goes on in a new line, after
//   its last comma or blank where the text shown at once holds one (a value
//   or a word stays whole), else at the limit: a view that draws only the
//   lines in sight then draws about as much whatever the stream's line ends,
//   and a stream with few of them costs the view no more than whole lines
//   do.
class ReceivedText : public QObject
{
    Q_OBJECT
    // The main model whose blocks are taken; none while the view takes none
    // (what waits is still shown).
    Q_PROPERTY(Model* source READ source WRITE setSource NOTIFY sourceChanged)
    // The most characters the view keeps; none at all for 0 or less.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    // The most characters shown in one line; 0 or less: lines as they come.
    Q_PROPERTY(int longestLine READ longestLine WRITE setLongestLine NOTIFY longestLineChanged)
    // Something received waits for the next showing.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

public:
    // Milliseconds between two showings while a stream runs.
    static constexpr int interval = 1000;

    explicit ReceivedText(QObject* parent = nullptr);

    // The type for the views: "ReceivedText" in "main.View".
    static void registerType();

    Model* source() const;
    void setSource(Model* source);
    int limit() const { return m_limit; }
    void setLimit(int limit);
    int longestLine() const { return m_longestLine; }
    void setLongestLine(int longestLine);
    bool waiting() const { return m_isWaiting; }

    // A block of bytes as the device sent it; continued: it follows the
    // block before it in the same stream.
    void add(QByteArray const& block, bool continued = true);
    // Text, as a block of its UTF-8 bytes.
    Q_INVOKABLE void append(QString const& text);
    // Drops what waits.
    Q_INVOKABLE void drop();

signals:
    void sourceChanged();
    void limitChanged();
    void longestLineChanged();
    void waitingChanged();
    // What came since the last showing, at most limit characters, the
    // newest.
    // `replaces`: older text went unshown, so this text takes the place of
    // everything shown before rather than following it.
    void shown(QString const& text, bool replaces);

private:
    // Shows what waits; false when that is no text (nothing, or only the
    // start of a character).
    bool show();
    // The text of what waits, which then waits no more.
    QString take();
    // text, which follows the text before it, with a line end put in
    // wherever a line would grow longer than longestLine: after the line's
    // last comma or blank in text, else at the limit.
    QString inLines(QString const& text);
    // The stream ended: what waits is read with what came before it, and a
    // character left unfinished is dropped.
    void restart();
    // Drops the oldest bytes that the view would drop anyway, in one step
    // once twice as many as it needs wait.
    void keepWithinLimit();
    void updateWaiting();

    QPointer<Model> m_source;
    QMetaObject::Connection m_blocks;
    int m_limit = 0;
    int m_longestLine = 0;
    // The characters of the last line so far, as shown.
    qsizetype m_column = 0;
    // The bytes received since the last showing, the oldest first.
    QByteArray m_waiting;
    // The text of a stream that ended before it was shown.
    QString m_text;
    // Holds the start of a character that the next bytes finish.
    Utf8Stream m_decoder;
    bool m_isWaiting = false;
    // Text went unshown since the last showing.
    bool m_skipped = false;
    QTimer m_timer{this};
};

} // namespace model
