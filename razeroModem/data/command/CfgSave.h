#pragma once

#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QList>
#include <QObject>

namespace receiver {
class Signals;
}

namespace razero_modem::data::command {

// Writes the pending changes to the modem, one command line at a time, each
// after the answer to the previous one, then tells the modem to store its
// configuration. Lines go out exactly as built, followed by CR LF. An answer
// is the text received for the current line up to a CR LF, however it was
// split into chunks; the store command is confirmed by "PROGRAMMED OK" and
// its line end.
class CfgSave : public QObject
{
    Q_OBJECT

public:
    explicit CfgSave(receiver::Signals& hub);

    // Starts a save. shown holds the same lines as the user may read them
    // (secrets masked); it is what stepErr() quotes. An empty list, or a call
    // while a save runs, does nothing.
    void process(QList<QByteArray>&& commands, QList<QByteArray>&& shown);
    // Stops listening and waiting.
    void clear();

signals:
    void step();
    void stepErr(QByteArray cmd, QByteArray rsp);
    void finished();
    void failed();

private slots:
    void sendLastCmd();
    void onResponsedRawData(QByteArray rsp);

private:
    enum class State { Idle, Programming, Storing };

    void sendCurrent();
    void onAnswer(QByteArray const& answer);
    void onTimeout();

    receiver::Signals& m_hub;
    utils::ResponseWaiter m_stepWaiter;
    utils::ResponseWaiter m_saveWaiter;
    QByteArray const m_saveCmd;
    State m_state = State::Idle;
    QList<QByteArray> m_commands;
    QList<QByteArray> m_shown;
    qsizetype m_current = 0;
    QByteArray m_pending;
};

} // namespace razero_modem::data::command
