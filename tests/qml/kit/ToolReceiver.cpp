/*
 * Puts a scripted receiver behind the program's connection, search and models, and reads back what
 * the program sent it. Each reset() adds a new instance and makes it current; the calls act on the
 * current one, while older ones keep their models alive with the port closed. Hub signals set the
 * flag and the errors of their own instance, and only the current one is announced. Correction
 * frames are cut out of the received bytes by their length field, then joined or checked.
 */
#include "kit/ToolReceiver.h"

#include "Communication.h"
#include "communication/Model.h"
#include "receiver/Signals.h"
#include "settings/Collection.h"
#include "support/LastConnection.h"
#include "support/ScriptedPeer.h"

#include <QTemporaryDir>
#include <QTest>

namespace kit {

namespace {

// Gives one byte per character, so requests and replies match the bytes on the line.
QByteArray latin1(QString const& text)
{
    return text.toLatin1();
}

// One "$SCOR," frame at the front of bytes: its data, and how long the
// frame is (0: no whole frame there).
struct Frame
{
    QByteArray data;
    qsizetype size = 0;
    bool valid = false;
};

// Reads the six bytes of the tag, two of length, n of data, two of check sum and a closing CR LF,
// so 12 + n bytes in all. Size stays 0 until all of them are there; a whole frame with a wrong sum
// has its size but is not valid.
Frame frameAt(QByteArray const& bytes, qsizetype at)
{
    Frame frame;
    if (bytes.size() < at + 8)
        return frame;
    // The high byte comes first: 01 02 means 258 bytes of data.
    qsizetype const n = (quint8(bytes.at(at + 6)) << 8) | quint8(bytes.at(at + 7));
    qsizetype const size = 8 + n + 4;
    if (bytes.size() < at + size)
        return frame;
    frame.data = bytes.mid(at + 8, n);
    frame.size = size;
    // Adds the length and the data as 16-bit words, high byte first, and wraps at 65536. An odd
    // last byte counts as the high half of a word: the data 01 02 03 gives 0003 + 0102 + 0300 =
    // 0405 in hex.
    quint16 sum = 0;
    QByteArray const covered = bytes.mid(at + 6, 2 + n);
    for (qsizetype i = 0; i < covered.size(); i += 2) {
        quint16 const high = quint8(covered[i]);
        quint16 const low = i + 1 < covered.size() ? quint8(covered[i + 1]) : 0;
        sum = quint16(sum + ((high << 8) | low));
    }
    quint16 const stated = quint16((quint8(bytes.at(at + 8 + n)) << 8) | quint8(bytes.at(at + 9 + n)));
    frame.valid = stated == sum && bytes.mid(at + 10 + n, 2) == "\r\n";
    return frame;
}

} // namespace

// The connection and the models take references to the hub and the settings, so these come first
// and go last.
struct ToolReceiver::Instance
{
    QTemporaryDir dir;
    settings::Collection settings{dir.filePath(QStringLiteral("settings.ini"))};
    receiver::Signals hub;
    support::ScriptedPeer peer;
    Communication communication{hub, settings.connection()};
    communication::Model models{hub, settings};
    QStringList errors;
    bool connected = false;
};

ToolReceiver::ToolReceiver(QObject* parent)
    : QObject(parent)
{
    reset();
}

ToolReceiver::~ToolReceiver()
{
    // Done while the list is still full, because a disconnected signal makes the lambdas ask for
    // current().
    for (auto& instance : m_instances)
        instance->communication.closeCurrentPort();
}

void ToolReceiver::reset()
{
    // Closed while the old instance is still current, so its disconnect is still announced.
    if (!m_instances.empty())
        current().communication.closeCurrentPort();
    auto instance = std::make_unique<Instance>();
    Instance& made = *instance;
    made.peer.actAsRazeroReceiver();
    auto& connection = made.settings.connection();
    // One protocol in the list keeps the search to that family.
    connection.receiverProtocol().protocols().setValue({0});
    connection.receiverProtocol().last().setValue(0);
    support::pointLastConnectionAt(connection, made.peer.port());
    // The lambda may hold a reference to the instance because it lives on the heap: the list can
    // grow without moving it.
    connect(&made.hub, &receiver::Signals::connected, this, [this, &made] {
        made.connected = true;
        if (&made == &current())
            emit connectedChanged();
    });
    connect(&made.hub, &receiver::Signals::disconnected, this, [this, &made] {
        made.connected = false;
        if (&made == &current())
            emit connectedChanged();
    });
    connect(&made.hub, &receiver::Signals::error, this, [this, &made](QString const& text) {
        made.errors.append(text);
        if (&made == &current())
            emit errorsChanged();
    });
    made.models.razeroModel();
    // Must come before the signals, whose listeners read the properties through current().
    m_instances.push_back(std::move(instance));
    emit razeroModelChanged();
    emit connectedChanged();
    emit errorsChanged();
}

QObject* ToolReceiver::razeroModel() const
{
    return current().models.razeroModel();
}

bool ToolReceiver::connected() const
{
    return current().connected;
}

QStringList ToolReceiver::errors() const
{
    return current().errors;
}

bool ToolReceiver::open()
{
    Instance& made = current();
    made.communication.openLastPort();
    // Returns as soon as the hub reports the connection, or false after 5 s; there is no second
    // try.
    return QTest::qWaitFor([&made] { return made.connected; }, 5000);
}

void ToolReceiver::close()
{
    current().communication.closeCurrentPort();
}

void ToolReceiver::answer(QString const& request, QString const& reply)
{
    current().peer.answer(latin1(request), latin1(reply));
}

void ToolReceiver::answerSentence(QString const& request, QString const& body)
{
    current().peer.answer(latin1(request), support::ScriptedPeer::framed(latin1(body)));
}

void ToolReceiver::confirmSet(QString const& prefix)
{
    QByteArray const id = latin1(prefix);
    // For the prefix "ABC" the peer reacts to "$ABC$SET,", whatever values follow the comma.
    current().peer.answer('$' + id + "$SET,", support::ScriptedPeer::razeroConfirmation(id, true));
}

void ToolReceiver::forget()
{
    current().peer.forget();
}

QString ToolReceiver::received() const
{
    return QString::fromLatin1(current().peer.received());
}

int ToolReceiver::count(QString const& part) const
{
    // Overlapping matches count too: "aa" is found twice in "aaa".
    return int(current().peer.received().count(latin1(part)));
}

QString ToolReceiver::correctionData() const
{
    QByteArray const& bytes = current().peer.received();
    QByteArray data;
    for (qsizetype at = bytes.indexOf("$SCOR,"); at >= 0; at = bytes.indexOf("$SCOR,", at + 1)) {
        Frame const frame = frameAt(bytes, at);
        // A frame that is not all there ends the walk, and the data gathered so far is returned.
        // Check sums play no part here.
        if (frame.size == 0)
            break;
        data += frame.data;
        // Puts the next search right behind the frame, so a tag inside the data is not taken for a
        // new one. A frame at 10 with 5 data bytes is 17 long: at becomes 26 and the search goes
        // on from 27.
        at += frame.size - 1;
    }
    return QString::fromLatin1(data.toHex());
}

bool ToolReceiver::correctionFramesValid() const
{
    QByteArray const& bytes = current().peer.received();
    bool any = false;
    for (qsizetype at = bytes.indexOf("$SCOR,"); at >= 0; at = bytes.indexOf("$SCOR,", at + 1)) {
        Frame const frame = frameAt(bytes, at);
        // An incomplete frame is not valid either, so a cut-off end also gives false.
        if (!frame.valid)
            return false;
        any = true;
        at += frame.size - 1;
    }
    // Without a single frame the result is false, so a test cannot pass on silence.
    return any;
}

} // namespace kit
