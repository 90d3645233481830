/*
 * Turns each callback into a prefixed text in one list, and received data into a separate list of
 * blocks, so the order between events and blocks is not kept. The waiting methods poll these lists
 * while events are processed.
 */
#include "RecordingObserver.h"

#include <QTest>

namespace test {

void RecordingObserver::startOccured(authorization_t const& authorization)
{
    // (true, "bob", "pw") becomes "start:1,bob,pw". Login and password go into one arg() call, so
    // a "%3" inside the login is not replaced by the password.
    m_events.append(QStringLiteral("start:%1,%2,%3")
                        .arg(std::get<0>(authorization) ? 1 : 0)
                        .arg(std::get<1>(authorization), std::get<2>(authorization)));
}

void RecordingObserver::stopOccured()
{
    m_events.append(QStringLiteral("stop"));
}

void RecordingObserver::errorOccured(QString const& text)
{
    m_events.append(QStringLiteral("error:") + text);
}

void RecordingObserver::messageOccured(QString const& text)
{
    m_events.append(QStringLiteral("message:") + text);
}

void RecordingObserver::rawDataReceived(QByteArray const& data)
{
    m_blocks.append(data);
}

QByteArray RecordingObserver::received() const
{
    QByteArray all;
    for (QByteArray const& block : m_blocks)
        all += block;
    return all;
}

bool RecordingObserver::has(QString const& prefix) const
{
    for (QString const& event : m_events) {
        if (event.startsWith(prefix))
            return true;
    }
    return false;
}

void RecordingObserver::clear()
{
    m_events.clear();
    m_blocks.clear();
}

bool RecordingObserver::waitFor(QString const& prefix, int ms) const
{
    return QTest::qWaitFor([&] { return has(prefix); }, ms);
}

bool RecordingObserver::waitForBytes(qsizetype n, int ms) const
{
    // Counts bytes over all blocks since the last clear(), however they were split.
    return QTest::qWaitFor([&] { return received().size() >= n; }, ms);
}

} // namespace test
