/*
 * Sends command lines to the modem one after another and finishes with the store command.
 * process() starts with the first line; onResponsedRawData() gathers chunks until a non-blank line
 * has ended, and onAnswer() reports it and sends the next line or, after the last, the store
 * command. An answer without the confirmation is reported by stepErr() but does not stop the run,
 * whereas idle() from either waiter ends it with failed(). m_state decides how incoming bytes are
 * read, and clear() returns it to Idle.
 */
#include "razeroModem/data/command/CfgSave.h"

#include "receiver/Signals.h"
#include "utils/Seq.h"
#include "utils/View.h"

#include <QDebug>

namespace razero_modem::data::command {

namespace {

constexpr QByteArrayView programmed{"PROGRAMMED OK"};
// An answer is one short line; of a longer text only its end is kept.
constexpr qsizetype maxPending = 64 * 1024;

} // namespace

CfgSave::CfgSave(receiver::Signals& hub)
    : m_hub(hub)
    , m_stepWaiter(2000, 2)
    , m_saveWaiter(3000, 2)
    , m_saveCmd(utils::seq::fmt(QByteArray("ost,mdm,par:"), "cfg,save\r\n"))
{
    // Being members, the waiters are destroyed before the QObject base, so the parent link never
    // deletes them; it makes them follow this object in moveToThread().
    m_stepWaiter.setParent(this);
    m_saveWaiter.setParent(this);
    connect(&m_stepWaiter, &utils::ResponseWaiter::idle, this, &CfgSave::onTimeout);
    connect(&m_saveWaiter, &utils::ResponseWaiter::idle, this, &CfgSave::onTimeout);
}

void CfgSave::process(QList<QByteArray>&& commands, QList<QByteArray>&& shown)
{
    if (commands.isEmpty() || m_state != State::Idle)
        return;
    m_commands = std::move(commands);
    // m_current indexes both lists, so shown is of use only when it has one entry per command.
    m_shown = shown.size() == m_commands.size() ? std::move(shown) : QList<QByteArray>();
    m_current = 0;
    m_pending.clear();
    m_state = State::Programming;
    connect(&m_hub, &receiver::Signals::responsedRawData, this, &CfgSave::onResponsedRawData,
            Qt::UniqueConnection);
    sendCurrent();
}

void CfgSave::clear()
{
    disconnect(&m_hub, &receiver::Signals::responsedRawData, this, &CfgSave::onResponsedRawData);
    m_stepWaiter.stop();
    m_saveWaiter.stop();
    m_state = State::Idle;
    m_commands.clear();
    m_shown.clear();
    m_pending.clear();
}

void CfgSave::sendCurrent()
{
    // Armed before the send, so that an answer delivered during the emit can still stop it.
    m_stepWaiter.reset();
    emit m_hub.send(m_commands.at(m_current) + utils::View::crlf.toByteArray());
}

void CfgSave::sendLastCmd()
{
    m_state = State::Storing;
    m_pending.clear();
    connect(&m_hub, &receiver::Signals::responsedRawData, this, &CfgSave::onResponsedRawData,
            Qt::UniqueConnection);
    m_saveWaiter.reset();
    emit m_hub.send(m_saveCmd);
}

void CfgSave::onResponsedRawData(QByteArray rsp)
{
    m_pending.append(rsp);
    if (m_pending.size() > maxPending)
        m_pending.remove(0, m_pending.size() - maxPending);
    if (m_state == State::Programming) {
        // Lines with nothing on them answer nothing: they are the line end
        // of the modem's previous answer ("Set cmd mode" and its CR LF may
        // come apart).
        qsizetype end = m_pending.indexOf(utils::View::crlf);
        qsizetype start = 0;
        // With "\r\nPROGRAMMED OK\r\n" the first end is 0 and the line is blank, so start becomes
        // 2 and end 15; the two leading bytes go and the rest is the answer.
        while (end >= 0 && QByteArrayView(m_pending).sliced(start, end - start).trimmed().isEmpty()) {
            start = end + utils::View::crlf.size();
            end = m_pending.indexOf(utils::View::crlf, start);
        }
        m_pending.remove(0, start);
        if (end >= 0)
            onAnswer(std::exchange(m_pending, QByteArray()));
        return;
    }
    if (m_state != State::Storing)
        return;
    // The confirmation counts with its line end, so that no part of it is
    // left over for whoever reads the modem next.
    qsizetype const at = m_pending.indexOf(programmed);
    if (at < 0 || m_pending.indexOf(utils::View::crlf, at + programmed.size()) < 0) {
        qDebug() << "answer to the store command:" << rsp;
        return;
    }
    // Idle before the signal, so a receiver of finished() can start another save at once.
    clear();
    emit finished();
}

void CfgSave::onAnswer(QByteArray const& answer)
{
    m_stepWaiter.stop();
    if (answer.contains(programmed)) {
        emit step();
    } else {
        QByteArray const& line = m_shown.isEmpty() ? m_commands.at(m_current) : m_shown.at(m_current);
        emit stepErr(line, answer.simplified());
    }
    // A receiver of step() or stepErr() may have called clear(), which empties m_commands; going
    // on would index an empty list.
    if (m_state != State::Programming)
        return;
    if (++m_current < m_commands.size())
        sendCurrent();
    else
        sendLastCmd();
}

void CfgSave::onTimeout()
{
    clear();
    emit failed();
}

} // namespace razero_modem::data::command
