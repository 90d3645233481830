/*
 * Checks the connection and the chosen file, then hands the opened file to the XMODEM sender and
 * relays the sender's failure and success as its own signals. Progress is pulled: each change
 * signal makes showProgress() read the sender's counters afresh.
 */
#include "razeroModem/model/tools/FwLoader.h"

#include <QFile>
#include <QFileInfo>

namespace razero_modem::model::tools {

FwLoader::FwLoader(receiver::Signals& hub, std::function<bool()> serialPort, int startMs, int answerMs, int quietMs,
                   int endMs)
    : m_serialPort(std::move(serialPort))
    , m_xmodem(hub, startMs, answerMs, quietMs, endMs)
{
    connect(&m_xmodem, &data::tools::Xmodem::progressChanged, this, &FwLoader::showProgress);
    connect(&m_xmodem, &data::tools::Xmodem::failed, this, &FwLoader::errorOccured);
    connect(&m_xmodem, &data::tools::Xmodem::finished, this, &FwLoader::successOccured);
}

void FwLoader::start(QUrl const& url)
{
    // A start during a running upload is dropped with no signal, so that upload goes on
    // undisturbed.
    if (m_xmodem.running())
        return;
    if (!m_serialPort || !m_serialPort()) {
        emit errorOccured(tr("Firmware upload is only possible over a serial port"));
        return;
    }
    // A URL that is not a local file leaves the path empty and ends in the error below, named by
    // the URL's last part.
    QString const path = url.isLocalFile() ? url.toLocalFile() : QString();
    QString const name = QFileInfo(path.isEmpty() ? url.fileName() : path).fileName();
    auto file = std::make_unique<QFile>(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly)) {
        emit errorOccured(tr("Can not read the firmware file %1").arg(name));
        return;
    }
    if (file->size() == 0) {
        emit errorOccured(tr("The firmware file %1 is empty").arg(name));
        return;
    }
    // The sender takes over the open file; with no rate function set it gets 0 as the rate.
    m_xmodem.start(std::move(file), m_lineRate ? m_lineRate() : 0);
    emit readyOccured();
}

void FwLoader::cancel()
{
    m_xmodem.cancel();
}

void FwLoader::showProgress()
{
    m_progress.set(m_xmodem.sent(), m_xmodem.size(), m_xmodem.valids(), m_xmodem.repeats(), m_xmodem.blocks());
}

} // namespace razero_modem::model::tools
