/*
 * Runs the program's own connection and terminal-mode models against a scripted peer and hands the
 * models out as plain QObject pointers. The constructor turns the terminal mode on and stores the
 * peer's port as the last connection, so open() only has to reopen that port. Sentences written to
 * the peer come back through the connection and the shared hub, whose errors are collected for the
 * tests.
 */
#include "kit/TerminalModePeer.h"

#include "Communication.h"
#include "communication/Model.h"
#include "nmea/protocol/parser/message/Helper.h"
#include "receiver/Signals.h"
#include "settings/Collection.h"
#include "settings/model/satellites/Systems.h"
#include "support/LastConnection.h"
#include "support/ScriptedPeer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace kit {

// The order of the members matters: the settings need the folder, the models need the hub and the
// settings, and the connection needs the models' terminal switch. Destruction runs the other way
// round.
struct TerminalModePeer::Instance
{
    QTemporaryDir dir;
    settings::Collection settings{dir.filePath(QStringLiteral("settings.ini"))};
    receiver::Signals hub;
    support::ScriptedPeer peer;
    communication::Model models{hub, settings};
    Communication communication{hub, settings.connection(), models.terminalSwitch()};
    settings::model::satellites::Systems systems{settings.satellites()};
    QStringList errors;
};

TerminalModePeer::TerminalModePeer(QObject* parent)
    : QObject(parent)
    , m(std::make_unique<Instance>())
{
    m->settings.common().terminalMode().setValue(true);
    support::pointLastConnectionAt(m->settings.connection(), m->peer.port());
    connect(&m->hub, &receiver::Signals::error, this, [this](QString const& text) {
        m->errors.append(text);
        emit errorsChanged();
    });
}

TerminalModePeer::~TerminalModePeer()
{
    // Closed here, while the whole instance still exists for signals that closing may raise.
    m->communication.closeCurrentPort();
}

QObject* TerminalModePeer::terminalMode() const
{
    return m->models.terminalModeModel();
}

QObject* TerminalModePeer::distToLast() const
{
    return &m->models.terminalParts().distToLast();
}

QObject* TerminalModePeer::scatterPlot() const
{
    return &m->models.terminalParts().scatterPlot();
}

QObject* TerminalModePeer::ntripClient() const
{
    return &m->models.terminalParts().ntripClient();
}

QObject* TerminalModePeer::nmea() const
{
    return &m->models.terminalParts().nmea();
}

QObject* TerminalModePeer::meas() const
{
    return &m->models.terminalParts().meas();
}

QObject* TerminalModePeer::satellites() const
{
    return &m->models.terminalParts().satellites();
}

QObject* TerminalModePeer::satSystems() const
{
    return &m->systems;
}

QStringList TerminalModePeer::errors() const
{
    return m->errors;
}

bool TerminalModePeer::open()
{
    if (m->models.terminalSwitch().active())
        return true;
    m->communication.openLastPort();
    // Both ends must be ready: the switch shows the program's side, connected() the peer's,
    // without which sendSentence() could write too early.
    return QTest::qWaitFor([this] { return m->models.terminalSwitch().active() && m->peer.connected(); }, 5000);
}

void TerminalModePeer::close()
{
    m->communication.closeCurrentPort();
}

void TerminalModePeer::sendSentence(QString const& body)
{
    m->peer.write(nmea::protocol::parser::message::Helper::fullMsg(body.toLatin1()));
}

QString TerminalModePeer::received() const
{
    return QString::fromLatin1(m->peer.received());
}

} // namespace kit
