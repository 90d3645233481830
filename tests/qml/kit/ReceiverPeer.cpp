/*
 * Builds the program's receiver models over the chosen link and plays the receiver's side of the
 * conversation from scripted rules. In the fed link a line the models send reaches sentBytes(), is
 * looked up in the rules, and its reply is emitted on the hub from the event loop. On other links
 * rule() hands the same pair to the far peer instead. Text is turned into bytes by latin1() and
 * framed by ScriptedPeer, so the frame helpers and the scripted answers share one format. The
 * correction checks parse what the far peer has received afresh on each call.
 */
#include "kit/ReceiverPeer.h"

#include "kit/peer/Instance.h"
#include "razero/Data.h"
#include "razero/Model.h"
#include "razero/Protocol.h"
#include "razero/data/files/WebServer.h"
#include "receiver/IProtocolObserver.h"
#include "support/LastConnection.h"

#include <QByteArrayList>
#include <QHash>
#include <QTimer>

namespace kit {

namespace {

QByteArray latin1(QString const& text)
{
    return text.toLatin1();
}

// The protocol is already confirmed here: nothing to hear.
class Confirmed : public receiver::IProtocolObserver
{
public:
    void confirmOccured(settings::connection::IReceiverProtocol::enum_t) override {}
    void confirmFailed() override {}
};

// One "$SCOR," frame at the front of bytes: its data, and how long the
// frame is (0: no whole frame there).
struct CorrectionFrame
{
    QByteArray data;
    qsizetype size = 0;
    bool valid = false;
};

// Layout from `at`: six bytes "$SCOR,", a two-byte length n with the high byte first, n data
// bytes, a two-byte sum and "\r\n". With n = 3 the frame is 8 + 3 + 4 = 15 bytes. A frame cut
// short keeps size 0 and valid false; a whole frame with a wrong sum or ending still gets its data
// and size, so a caller can step over it.
CorrectionFrame correctionAt(QByteArray const& bytes, qsizetype at)
{
    CorrectionFrame frame;
    // The length field ends at byte 8, so it can't be read before that many bytes are there.
    if (bytes.size() < at + 8)
        return frame;
    qsizetype const n = (quint8(bytes.at(at + 6)) << 8) | quint8(bytes.at(at + 7));
    qsizetype const size = 8 + n + 4;
    if (bytes.size() < at + size)
        return frame;
    frame.data = bytes.mid(at + 8, n);
    frame.size = size;
    quint16 sum = 0;
    // The sum covers the length field as well as the data, taken as big-endian 16-bit words that
    // wrap at 65536. An odd last byte is the high half of a word whose low half is 0: for data 01
    // 02 03 the words are 0003, 0102 and 0300, and the sum is 0405 (hex).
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

// State that belongs to one built instance: build() hands it to the instance, and parts() casts it
// back.
struct ReceiverPeer::Parts : peer::Parts
{
    // Declared before the protocol, which is constructed with a reference to it, so it is
    // destroyed after the protocol.
    Confirmed observer;
    std::unique_ptr<razero::Protocol> protocol;
    // The fed link's receiver model and its rules (line sent -> reply).
    std::unique_ptr<razero::Model> model;
    QHash<QByteArray, QByteArray> rules;
    // A slow receiver's answers, waiting their turn, and its work on the
    // first of them.
    QByteArrayList slow;
    // Single-shot once answerSlowly() has set it up. An interval above 0 is also the mark by which
    // sentBytes() knows that answers are to be queued.
    QTimer serving;
    WebServer web;
};

ReceiverPeer::ReceiverPeer(QObject* parent)
    : Device(Family::Receiver, QStringLiteral("socket"), parent)
{
}

ReceiverPeer::~ReceiverPeer() = default;

// Only the fed link keeps its model in Parts; "socket" and "search" put theirs in the instance,
// which is why razeroModel() looks in both places. A link matched by no branch still gets an empty
// Parts, so the cast in parts() has an object to refer to.
void ReceiverPeer::build(peer::Instance& instance)
{
    auto parts = std::make_unique<Parts>();
    if (instance.link == QLatin1String("fed")) {
        parts->protocol = std::make_unique<razero::Protocol>(instance.hub, parts->observer);
        parts->model = std::make_unique<razero::Model>(
            std::make_unique<razero::Data>(instance.hub, instance.settings->connection()), *instance.settings);
    } else if (instance.link == QLatin1String("socket")) {
        parts->protocol = std::make_unique<razero::Protocol>(instance.hub, parts->observer);
        instance.models = std::make_unique<communication::Model>(instance.hub, *instance.settings);
    } else if (instance.link == QLatin1String("search")) {
        auto& connection = instance.settings->connection();
        // The connection and the models come first, as in the program; the
        // device is pointed at after them.
        instance.connection = std::make_unique<Communication>(instance.hub, connection);
        instance.models = std::make_unique<communication::Model>(instance.hub, *instance.settings);
        instance.far.actAsRazeroReceiver();
        connection.receiverProtocol().protocols().setValue({0});
        connection.receiverProtocol().last().setValue(0);
        support::pointLastConnectionAt(connection, instance.far.port());
        instance.models->razeroModel();
    }
    instance.parts = std::move(parts);
}

// Needs a built instance whose parts came from build(); the cast itself checks nothing.
ReceiverPeer::Parts& ReceiverPeer::parts() const
{
    return static_cast<Parts&>(*current().parts);
}

bool ReceiverPeer::fed() const
{
    return current().link == QLatin1String("fed");
}

// Null before anything is built, and also when the link made no models.
QObject* ReceiverPeer::razeroModel() const
{
    if (!built())
        return nullptr;
    if (parts().model)
        return parts().model.get();
    return current().models ? current().models->razeroModel() : nullptr;
}

QObject* ReceiverPeer::connectionModel() const
{
    return built() && current().models ? current().models->connectionModel() : nullptr;
}

// The old model is disconnected first, so its later signals no longer reach the hub and attaching
// the same model twice doesn't double them. The connections go by signal name because the model is
// known here only as a QObject.
void ReceiverPeer::attach(QObject* mainModel)
{
    if (attached())
        QObject::disconnect(attached(), nullptr, this, nullptr);
    Device::attach(mainModel);
    if (!mainModel || !fed())
        return;
    connect(mainModel, SIGNAL(connected()), this, SLOT(deviceConnected()));
    connect(mainModel, SIGNAL(disconnected()), this, SLOT(deviceDisconnected()));
}

// Looks up the hub when the signal comes, so the event goes to the instance in use at that moment.
void ReceiverPeer::deviceConnected()
{
    emit current().hub.connected();
}

void ReceiverPeer::deviceDisconnected()
{
    emit current().hub.disconnected();
}

// In the fed link a second rule for the same request replaces the first.
void ReceiverPeer::rule(QByteArray const& request, QByteArray const& reply)
{
    if (fed())
        parts().rules.insert(request, reply);
    else
        current().far.answer(request, reply);
}

void ReceiverPeer::answer(QString const& request, QString const& reply)
{
    rule(latin1(request), latin1(reply));
}

void ReceiverPeer::script(QString const& line, QString const& prefix, QString const& body)
{
    QByteArray const key = latin1(line);
    if (body.isEmpty()) {
        parts().rules.remove(key);
        return;
    }
    if (body == QLatin1String("ANS,CMD,OK") || body == QLatin1String("ANS,CMD,FAILED")) {
        rule(key, support::ScriptedPeer::razeroConfirmation(latin1(prefix), body.endsWith(QLatin1String("OK"))));
        return;
    }
    // The answer repeats what was asked for: from "$ElMask$GET,EMP\r\n" the part after "$GET," is
    // "EMP\r\n", and trimming leaves "EMP".
    QByteArray const what = key.mid(key.indexOf("$GET,") + 5).trimmed();
    rule(key, support::ScriptedPeer::razeroAnswer(latin1(prefix), what, latin1(body)));
}

void ReceiverPeer::answerSentence(QString const& request, QString const& body)
{
    rule(latin1(request), support::ScriptedPeer::framed(latin1(body)));
}

void ReceiverPeer::confirmSet(QString const& prefix)
{
    QByteArray const id = latin1(prefix);
    rule('$' + id + "$SET,", support::ScriptedPeer::razeroConfirmation(id, true));
}

void ReceiverPeer::playReceiver(QString const& fields, QString const& maskValue)
{
    // The peer uses up everything before a request it answers: the mask
    // comes first, as the model asks for it first.
    rule("$ElMask$GET,EMP\r\n", latin1(maskFrame(maskValue)));
    rule("$ElMask$SET,EMP,", latin1(confirmation(QStringLiteral("ElMask"), true)));
    rule("$GET,MSG,SA6\r\n", latin1(sa6Frame(fields)));
}

// With ms = 100 and two answered commands sent together, the replies come at about 100 and 200 ms.
// An ms of 0 leaves sentBytes() on its unqueued path.
void ReceiverPeer::answerSlowly(int ms)
{
    peer::Instance& instance = current();
    Parts& slow = parts();
    slow.serving.setSingleShot(true);
    slow.serving.setInterval(ms);
    // Drops the handler of an earlier call; otherwise one timeout would take two answers from the
    // queue.
    slow.serving.disconnect();
    // The timer is part of the same Parts the handler refers to, so it can't fire after they are
    // gone. The reply leaves the queue before it is emitted, so a command sent in response is
    // queued behind the remaining ones.
    connect(&slow.serving, &QTimer::timeout, this, [&instance, &slow] {
        emit instance.hub.responsedRawData(slow.slow.takeFirst());
        if (!slow.slow.isEmpty())
            slow.serving.start();
    });
}

// The bytes must equal a rule's request in full, line ending included; anything else gets no reply
// and takes no place in the queue.
void ReceiverPeer::sentBytes(peer::Instance& instance, QByteArray const& bytes)
{
    auto& parts = static_cast<Parts&>(*instance.parts);
    auto const found = parts.rules.constFind(bytes);
    if (found == parts.rules.constEnd())
        return;
    QByteArray const reply = *found;
    if (parts.serving.interval() > 0) {
        parts.slow.append(reply);
        // A running timer is left alone, since restarting it would put off the answer already
        // being waited for.
        if (!parts.serving.isActive())
            parts.serving.start();
        return;
    }
    peer::Instance* const made = &instance;
    // The reply waits for the event loop, so the sender has returned from its write before the
    // answer arrives. By then another instance may have been built, so the pointer is compared
    // with the current one before it is used.
    QTimer::singleShot(0, this, [this, made, reply] {
        if (built() && made == &current())
            emit made->hub.responsedRawData(reply);
    });
}

void ReceiverPeer::feed(QString const& bytes)
{
    emit current().hub.responsedRawData(latin1(bytes));
}

void ReceiverPeer::sendFrame(QString const& prefix, QString const& what, QString const& body)
{
    deliver(latin1(frame(prefix, what, body)));
}

void ReceiverPeer::confirm(QString const& prefix, bool ok)
{
    deliver(latin1(confirmation(prefix, ok)));
}

void ReceiverPeer::sentence(QString const& body)
{
    deliver(support::ScriptedPeer::framed(latin1(body)));
}

void ReceiverPeer::sa6(QString const& fields)
{
    deliver(latin1(sa6Frame(fields)));
}

void ReceiverPeer::mask(QString const& value)
{
    deliver(latin1(maskFrame(value)));
}

QString ReceiverPeer::frame(QString const& prefix, QString const& what, QString const& body)
{
    return QString::fromLatin1(support::ScriptedPeer::razeroAnswer(latin1(prefix), latin1(what), latin1(body)));
}

QString ReceiverPeer::confirmation(QString const& prefix, bool ok)
{
    return QString::fromLatin1(support::ScriptedPeer::razeroConfirmation(latin1(prefix), ok));
}

QString ReceiverPeer::sa6Frame(QString const& fields)
{
    return QString::fromLatin1(support::ScriptedPeer::framed("MSG,SA6," + latin1(fields)));
}

QString ReceiverPeer::maskFrame(QString const& value)
{
    return frame(QStringLiteral("ElMask"), QStringLiteral("EMP"), value);
}

// Data is collected from whole frames even if their sum is wrong; correctionFramesValid() is the
// one to judge that. The first incomplete frame ends the search.
QString ReceiverPeer::correctionData() const
{
    QByteArray const& bytes = current().far.received();
    QByteArray data;
    for (qsizetype at = bytes.indexOf("$SCOR,"); at >= 0; at = bytes.indexOf("$SCOR,", at + 1)) {
        CorrectionFrame const frame = correctionAt(bytes, at);
        if (frame.size == 0)
            break;
        data += frame.data;
        // Together with the loop's at + 1 this resumes right behind the frame, so a "$SCOR,"
        // inside the data isn't taken for a new frame.
        at += frame.size - 1;
    }
    return QString::fromLatin1(data.toHex());
}

// False when no frame was received at all, so a test can't pass on silence. An incomplete frame
// counts as invalid.
bool ReceiverPeer::correctionFramesValid() const
{
    QByteArray const& bytes = current().far.received();
    bool any = false;
    for (qsizetype at = bytes.indexOf("$SCOR,"); at >= 0; at = bytes.indexOf("$SCOR,", at + 1)) {
        CorrectionFrame const frame = correctionAt(bytes, at);
        if (!frame.valid)
            return false;
        any = true;
        at += frame.size - 1;
    }
    return any;
}

// The host is written before the source, so whatever reacts to the change of source finds the web
// server's host in place.
void ReceiverPeer::overNetwork()
{
    auto& connection = current().collection().connection();
    connection.port().network().lastConnection().tcp().host().setValue(parts().web.host());
    connection.source().lastConnection().setValue(settings::connection::ISource::Network);
}

void ReceiverPeer::serveFile(QString const& name, QString const& body, bool slow)
{
    parts().web.add(latin1(name), {latin1(body), slow ? WebServer::Way::Slow : WebServer::Way::Whole, {}});
}

QStringList ReceiverPeer::webPaths() const
{
    QStringList paths;
    for (QByteArray const& path : parts().web.paths())
        paths.append(QString::fromLatin1(path));
    return paths;
}

} // namespace kit
