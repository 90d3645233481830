#pragma once

#include "razeroModem/data/tools/Xmodem.h"
#include "razeroModem/model/tools/fwLoader/Progress.h"

#include <QObject>
#include <QUrl>

#include <functional>

namespace razero_modem::model::tools {

// Uploads a firmware image file to the modem over the open serial line
// (XMODEM). start() refuses, with errorOccured() and nothing sent, a line
// that is not a serial port, a file that cannot be read and an empty file;
// otherwise readyOccured() comes and the transfer waits for the modem.
class FwLoader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(razero_modem::model::tools::fwLoader::Progress* progress READ progress CONSTANT)

public:
    // serialPort: whether the open connection is a serial port; the times
    // are the sender's (data::tools::Xmodem).
    FwLoader(receiver::Signals& hub, std::function<bool()> serialPort, int startMs = 60000, int answerMs = 5000,
             int quietMs = data::tools::Xmodem::QuietMs, int endMs = data::tools::Xmodem::EndMs);

    fwLoader::Progress* progress() { return &m_progress; }
    // The open serial line's baud rate, read at each start: a block counts
    // only once it can have crossed the line.
    void setLineRate(std::function<qint32()> lineRate) { m_lineRate = std::move(lineRate); }
    // The clock that tells when a block has crossed the line (the sender's).
    void setLineClock(data::tools::Xmodem::Clock clock) { m_xmodem.setClock(std::move(clock)); }

    Q_INVOKABLE void start(QUrl const& url);
    Q_INVOKABLE void cancel();

signals:
    void readyOccured();
    void errorOccured(QString text);
    void successOccured();

private:
    void showProgress();

    std::function<bool()> const m_serialPort;
    std::function<qint32()> m_lineRate;
    data::tools::Xmodem m_xmodem;
    fwLoader::Progress m_progress;
};

} // namespace razero_modem::model::tools
