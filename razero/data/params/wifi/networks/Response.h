#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace razero::data::params::wifi::networks {

// The visible networks: "ON", then one line of name and signal strength
// pairs. Pairs without a name, and names holding a control character, are
// left out.
class Response
{
public:
    struct Item
    {
        QString name;
        long long rssi = 0;
    };

    // False when the answer has the wrong shape; the list then stays empty.
    bool parse(QByteArray const& body);
    void clear() { m_items.clear(); }

    QList<Item> const& items() const { return m_items; }
    bool valid() const { return m_valid; }

private:
    QList<Item> m_items;
    bool m_valid = false;
};

} // namespace razero::data::params::wifi::networks
