/*
 * Turns each reset call into one fixed command line and emits it on the shared hub. The calls
 * differ only in their identifier and command text, and they keep no state, so their order does
 * not matter.
 */
#include "razero/data/tools/ResetReceiver.h"

#include "razero/protocol/Command.h"
#include "razero/protocol/command/Format.h"

namespace razero::data::tools {

namespace {

void send(receiver::Signals& hub, razero::protocol::Command const& command)
{
    emit hub.send(razero::protocol::command::Format::defaultCommand(command));
}

} // namespace

ResetReceiver::ResetReceiver(receiver::Signals& hub)
    : m_hub(hub)
{
}

void ResetReceiver::clear()
{
    send(m_hub, {"CLOST", "CLEAR,RAZERO"});
}

void ResetReceiver::resetHard()
{
    send(m_hub, {"RSHARD", "RESET,RAZERO,HARD"});
}

void ResetReceiver::resetFast()
{
    send(m_hub, {"RSFAST", "RESET,RAZERO,FAST"});
}

void ResetReceiver::shutdown()
{
    send(m_hub, {"RSSHUT", "RESET,RAZERO,SHUTDOWN"});
}

} // namespace razero::data::tools
