/*
 * Keeps a list of casters in memory between two uses of the setting: the constructor parses it,
 * the destructor writes it back. In between, add() and select change only m_entries, which may
 * grow past ten.
 */
#include "receiver/model/tools/ntrip/client/Recents.h"

#include <QDebug>

namespace receiver::model::tools::ntrip::client {

namespace {

enum Role { Host = 256, Port = 257 };

} // namespace

Recents::Recents(settings::ISettingValue<QStringList>& setting)
    : List({{Host, "host"}, {Port, "port"}})
    , m_setting(setting)
{
    for (QString const& text : m_setting.value().mid(0, maxStored)) {
        // The last colon splits the text, so "a:b:80" gives host "a:b" and port 80.
        qsizetype const colon = text.lastIndexOf(QLatin1Char(':'));
        if (colon < 0) {
            m_entries.append({text, 0});
            continue;
        }
        bool ok = false;
        int const port = text.mid(colon + 1).toInt(&ok, 10);
        // A port that is no number becomes 0: "host:abc" is kept as "host" with port 0.
        m_entries.append({text.left(colon), ok ? port : 0});
    }
    rebuild(m_entries.size());
    connect(this, &Recents::select, this, &Recents::moveToFront);
}

Recents::~Recents()
{
    QStringList texts;
    for (auto const& [host, port] : m_entries) {
        if (texts.size() == maxStored)
            break;
        // Skipped entries do not count towards the ten, since the limit looks at the texts already
        // collected.
        if (host.isEmpty() || port < 0)
            continue;
        texts.append(port == 0 ? host : host + QLatin1Char(':') + QString::number(port));
    }
    m_setting.setValue(texts);
}

QVariant Recents::data(QModelIndex const& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    auto const& [host, port] = m_entries.at(index.row());
    switch (role) {
    case Host:
        return host;
    case Port:
        return port;
    }
    qDebug() << "unexpected role" << role;
    return {};
}

void Recents::add(QString const& host, int port)
{
    if (host.isEmpty() || m_entries.contains(qMakePair(host, port)))
        return;
    m_entries.prepend({host, port});
    // The views must learn of the new row count after each insertion.
    rebuild(m_entries.size());
}

void Recents::moveToFront(QString const& host, int port)
{
    // The views see the new order at the next rebuild.
    qsizetype const i = m_entries.indexOf(qMakePair(host, port));
    if (i > 0)
        m_entries.move(i, 0);
}

} // namespace receiver::model::tools::ntrip::client
