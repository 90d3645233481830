/*
 * Builds the program's settings, communication and main models for each start() and lets them talk
 * to a scripted peer over a real port. The instances are kept in a list whose last entry is the
 * current one; the getters and the device calls work on that entry and return null, empty or false
 * before the first start(). What the device received is read from a mark, which start() sets once
 * the opening traffic has died down. Script files written for the program are remembered by path,
 * so that they can be deleted later.
 */
#include "kit/TerminalPeer.h"

#include "Model.h"
#include "communication/Model.h"
#include "receiver/Signals.h"
#include "settings/Collection.h"
#include "settings/Model.h"
#include "support/LastConnection.h"
#include "support/ScriptedPeer.h"
#include "utils/AppPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace kit {

// The models hold on to the hub and to the settings model's collection, so they are declared after
// these and are destroyed before them. The pointers start empty because start() must write the
// settings file first.
struct TerminalPeer::Instance
{
    QTemporaryDir dir;
    support::ScriptedPeer peer;
    receiver::Signals hub;
    std::unique_ptr<settings::Model> settings;
    std::unique_ptr<communication::Model> communication;
    std::unique_ptr<::Model> main;
    qsizetype mark = 0;

    // Only the part after the mark; the peer's own buffer is left whole.
    QByteArray received() const { return peer.received().mid(mark); }
};

TerminalPeer::TerminalPeer(QObject* parent)
    : QObject(parent)
{
}

TerminalPeer::~TerminalPeer()
{
    removeScripts();
}

QObject* TerminalPeer::settingsModel() const
{
    return instances_.empty() ? nullptr : instances_.back()->settings.get();
}

QObject* TerminalPeer::mainModel() const
{
    return instances_.empty() ? nullptr : instances_.back()->main.get();
}

QObject* TerminalPeer::communicationModel() const
{
    return instances_.empty() ? nullptr : instances_.back()->communication.get();
}

bool TerminalPeer::start(QString const& family, int bufferSize)
{
    // The older models are not destroyed, as views may still point at them; only their port is
    // closed before new ones take over.
    if (!instances_.empty())
        emit instances_.back()->main->closeCurrentPort();
    auto instance = std::make_unique<Instance>();
    bool const modem = family == QLatin1String("razeroModem");
    QString const path = instance->dir.filePath(QStringLiteral("settings.ini"));
    {
        // The inner block ends the life of this collection, after sync() has put the values on
        // disk, before settings::Model opens the same file.
        settings::Collection collection(path);
        support::pointLastConnectionAt(collection.connection(), instance->peer.port());
        // The list holds one protocol, so the search tries no other family: 1 for "razeroModem", 0
        // for any other name.
        collection.connection().receiverProtocol().protocols().setValue({modem ? 1 : 0});
        collection.terminal().config().bufferSize().setValue(bufferSize);
        collection.sync();
    }
    if (modem)
        instance->peer.actAsRazeroModem();
    else
        instance->peer.actAsRazeroReceiver();
    instance->settings = std::make_unique<settings::Model>(path);
    instance->communication = std::make_unique<communication::Model>(instance->hub, instance->settings->collection());
    instance->main = std::make_unique<::Model>(instance->hub, instance->settings->collection().connection());
    ::Model& main = *instance->main;
    // The window's part: the settings model hears of the device first.
    connect(&main, &::Model::connected, instance->settings.get(), &settings::Model::connected);
    connect(&main, &::Model::disconnected, instance->settings.get(), &settings::Model::disconnected);
    // Added before the signal, because the getters that answer modelsChanged() read the last
    // entry.
    instances_.push_back(std::move(instance));
    emit modelsChanged();
    // The peer answers from this thread: when drawing a window on a loaded
    // machine holds the thread past the search's second, the search gives up
    // before the peer has even read the probe. The device is searched for
    // again then, as a user would connect again.
    bool connected = false;
    for (int attempt = 0; attempt < 3 && !connected; ++attempt) {
        if (attempt > 0)
            emit main.closeCurrentPort();
        emit main.openLastPort();
        // Each try waits up to 10 s, so a device that is never recognised costs about 30 s before
        // the steps below go on.
        connected = QTest::qWaitFor([&main] { return main.isConnected(); }, 10000);
    }
    // The device model of the family is built as its view set would build
    // it; what it and the device search send on their own is over before
    // the test starts.
    if (modem)
        instances_.back()->communication->razeroModemModel();
    else
        instances_.back()->communication->razeroModel();
    support::ScriptedPeer const& peer = instances_.back()->peer;
    // Ends after four turns of 100 ms in a row without new bytes, or after 30 turns, about 3 s.
    // Bytes arriving in the third turn set quiet back to 0, so the earliest end is then after the
    // seventh.
    for (int quiet = 0, waited = 0; quiet < 4 && waited < 30; ++waited) {
        qsizetype const before = peer.received().size();
        QTest::qWait(100);
        quiet = peer.received().size() == before ? quiet + 1 : 0;
    }
    mark();
    return connected;
}

QString TerminalPeer::received() const
{
    return instances_.empty() ? QString() : QString::fromLatin1(instances_.back()->received());
}

QString TerminalPeer::receivedHex() const
{
    return instances_.empty() ? QString() : QString::fromLatin1(instances_.back()->received().toHex());
}

// Stores the present length of the peer's buffer: with 120 bytes there, received() starts at the
// byte with index 120.
void TerminalPeer::mark()
{
    if (!instances_.empty())
        instances_.back()->mark = instances_.back()->peer.received().size();
}

void TerminalPeer::dropLine()
{
    if (!instances_.empty())
        instances_.back()->peer.close();
}

bool TerminalPeer::waitReceived(QString const& text, int ms) const
{
    if (instances_.empty())
        return false;
    QByteArray const part = text.toUtf8();
    Instance const& instance = *instances_.back();
    // Looks only at bytes after the mark, so an earlier occurrence of the text does not end the
    // wait. Events are handled meanwhile, which lets the peer read.
    return QTest::qWaitFor([&] { return instance.received().contains(part); }, ms);
}

void TerminalPeer::write(QString const& text)
{
    if (!instances_.empty())
        instances_.back()->peer.write(text.toUtf8());
}

void TerminalPeer::writeHex(QString const& hex)
{
    if (!instances_.empty())
        instances_.back()->peer.write(QByteArray::fromHex(hex.toLatin1()));
}

void TerminalPeer::writeRandom(int size)
{
    // Cleared even when there is no instance, so fileHoldsStream() never compares with an earlier
    // run.
    streamed_.clear();
    if (instances_.empty())
        return;
    auto* const random = QRandomGenerator::global();
    streamed_.resize(size);
    for (char& c : streamed_)
        c = char(random->bounded(256));
    for (qsizetype at = 0; at < streamed_.size();) {
        // The draw lies between 1 and 16383, and the rest caps it: for 20000 bytes, draws of 16000
        // and 9000 give blocks of 16000 and 4000. A block is at least 1 byte, so the loop always
        // moves on.
        qsizetype const block = qMin<qsizetype>(random->bounded(1, 16384), streamed_.size() - at);
        instances_.back()->peer.write(streamed_.mid(at, block));
        at += block;
        QCoreApplication::processEvents();
    }
}

bool TerminalPeer::fileHoldsStream(QUrl const& url) const
{
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The whole file is compared, so one byte too many, too few or changed gives false.
    return file.readAll() == streamed_;
}

qint64 TerminalPeer::fileSize(QUrl const& url) const
{
    // A file that does not exist gives 0, the same as an empty one; fileExists() tells them apart.
    return QFileInfo(url.toLocalFile()).size();
}

bool TerminalPeer::fileExists(QUrl const& url) const
{
    return QFileInfo::exists(url.toLocalFile());
}

QUrl TerminalPeer::folder() const
{
    return instances_.empty() ? QUrl() : QUrl::fromLocalFile(instances_.back()->dir.path());
}

QUrl TerminalPeer::unwritable() const
{
    // The folder "none" is not created here, and opening a file for writing does not create its
    // parent folder, so the open fails.
    return instances_.empty() ? QUrl()
                              : QUrl::fromLocalFile(instances_.back()->dir.filePath(QStringLiteral("none/x.txt")));
}

QString TerminalPeer::scriptPath(QString const& family, QString const& name)
{
    bool const modem = family == QLatin1String("razeroModem");
    QString const folder = utils::AppPath::assets(QStringLiteral("scripts/%1").arg(family));
    // Created when missing, since opening a script for writing would fail without it.
    QDir().mkpath(folder);
    return QDir(folder).filePath(name + (modem ? QStringLiteral(".olms") : QStringLiteral(".ols")));
}

void TerminalPeer::removeScript(QString const& family, QString const& name)
{
    QFile::remove(scriptPath(family, name));
}

bool TerminalPeer::writeScript(QString const& family, QString const& name, QByteArray const& content)
{
    QFile file(scriptPath(family, name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Noted before the write, so a file that was only partly written is removed too.
    scripts_.append(file.fileName());
    return file.write(content) == content.size();
}

void TerminalPeer::removeScripts()
{
    for (QString const& path : std::as_const(scripts_))
        QFile::remove(path);
    // Emptied so that a later call does not delete a file that has since been made under the same
    // path.
    scripts_.clear();
}

} // namespace kit
