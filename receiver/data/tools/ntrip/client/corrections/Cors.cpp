/*
 * Chooses block size and framing by receiver type and passes the result to m_turns. Raw data goes
 * out as one block, while Razero data is cut into frames.
 */
#include "receiver/data/tools/ntrip/client/corrections/Cors.h"

#include "receiver/data/tools/ntrip/client/corrections/cors/Razero.h"

#include <QDebug>

namespace receiver::data::tools::ntrip::client::corrections {

namespace {

// Not 4096.
constexpr qsizetype rawBlockSize = 4086;

} // namespace

qsizetype Cors::maxBlockSize(server::Input::Receiver receiver)
{
    switch (receiver) {
    case server::Input::Unknown:
    case server::Input::UBlox:
        return rawBlockSize;
    case server::Input::Razero:
        // A full read then fills exactly one frame.
        return cors::Razero::maxData;
    }
    return cors::Razero::maxData;
}

qsizetype Cors::send(QByteArray const& bytes, server::Input::Receiver receiver) const
{
    switch (receiver) {
    case server::Input::Unknown:
    case server::Input::UBlox:
        m_turns.pass(bytes);
        return 1;
    case server::Input::Razero: {
        if (bytes.isEmpty()) {
            qDebug() << "data:" << bytes;
            return 1;
        }
        qsizetype frames = 0;
        // 2500 bytes go as slices of 1024, 1024 and 452, and 3 is returned.
        for (qsizetype from = 0; from < bytes.size(); from += cors::Razero::maxData) {
            std::optional<QByteArray> const frame
                = cors::Razero::command(QByteArrayView(bytes).sliced(from, qMin(cors::Razero::maxData, bytes.size() - from)));
            // command() gives nothing only for an empty or overlong slice, and the loop bounds
            // produce neither.
            if (frame)
                m_turns.pass(*frame);
            ++frames;
        }
        return frames;
    }
    }
    return 1;
}

} // namespace receiver::data::tools::ntrip::client::corrections
