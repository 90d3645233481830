#include "razeroModem/data/command/CfgList.h"

#include "receiver/Signals.h"
#include "utils/Seq.h"
#include "utils/View.h"

#include <QDebug>

#include <algorithm>
#include <utility>

namespace razero_modem::data::command {

namespace {

constexpr QByteArrayView separator{"\t\n"};
constexpr QByteArrayView keySeparator{"  "};
constexpr QByteArrayView wlanIpAddr{"wlan,ipaddr"};
// A whole configuration is a few KiB; more without a line end is no answer.
constexpr qsizetype maxAnswer = 64 * 1024;

// Position of the n-th comma (1-based) in key; the key holds at least n.
qsizetype comma(QByteArrayView key, int n)
{
    qsizetype at = -1;
    for (int i = 0; i < n; ++i)
        at = key.indexOf(',', at + 1);
    return at;
}

} // namespace

CfgList::CfgList(receiver::Signals& hub, data::IHelper& helper, IChanges& changes)
    : m_hub(hub)
    , m_request(utils::seq::fmt(QByteArray("ost,mdm,par:"), "cfg,list\r\n"))
    , m_waiter(3000, 2)
    , m_info(helper, changes)
    , m_adc(helper, changes)
    , m_led(helper, changes)
    , m_route(helper, changes)
    , m_blt(hub, helper, changes)
    , m_uhf(hub, helper, changes)
    , m_wlan(hub, helper, changes)
    , m_groups{ { m_info.key(), &m_info },   { m_adc.key(), &m_adc }, { m_led.key(), &m_led },
                { m_route.key(), &m_route }, { m_blt.key(), &m_blt }, { m_uhf.key(), &m_uhf },
                { m_wlan.key(), &m_wlan } }
{
    m_waiter.setParent(this);
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, &CfgList::onTimeout);
}

void CfgList::process()
{
    unsubscribe();
    resetAll();
    connect(&m_hub, &receiver::Signals::responsedRawData, this, &CfgList::onResponsedRawData);
    m_late = false;
    m_waiter.reset();
    emit m_hub.send(m_request);
}

void CfgList::clear()
{
    unsubscribe();
    m_late = false;
    resetAll();
}

void CfgList::unsubscribe()
{
    disconnect(&m_hub, &receiver::Signals::responsedRawData, this, &CfgList::onResponsedRawData);
}

void CfgList::resetAll()
{
    utils::seq::clear(m_buffer, m_info, m_adc, m_led, m_route, m_blt, m_uhf, m_wlan);
}

void CfgList::onResponsedRawData(QByteArray data)
{
    // A CR LF may be split between the previous chunk and this one.
    qsizetype from = std::max<qsizetype>(0, m_buffer.size() - 1);
    m_buffer.append(data);
    for (;;) {
        // Line ends before a line are what is left of an earlier answer
        // ("Set cmd mode" and its CR LF may come apart).
        qsizetype skip = 0;
        while (skip < m_buffer.size() && (m_buffer.at(skip) == '\r' || m_buffer.at(skip) == '\n'))
            ++skip;
        if (skip > 0) {
            m_buffer.remove(0, skip);
            from = 0;
        }
        qsizetype const end = m_buffer.indexOf(utils::View::crlf, from);
        if (end < 0)
            break;
        if (isConfiguration(QByteArrayView(m_buffer).first(end))) {
            unsubscribe();
            m_waiter.stop();
            m_late = false;
            m_buffer.truncate(end);
            parse();
            return;
        }
        // The answer to another command, late ("INCORRECT ENTRY" to a
        // probe, "Set cmd mode"): the configuration is still to come.
        qDebug() << "configuration list: skipped" << m_buffer.left(std::min<qsizetype>(end, 64));
        m_buffer.remove(0, end + utils::View::crlf.size());
        from = 0;
    }
    if (m_buffer.size() > maxAnswer) {
        qDebug() << "configuration list: no line end in" << m_buffer.size() << "bytes";
        fail();
    }
}

bool CfgList::isConfiguration(QByteArrayView line)
{
    // At least one "group,param  value" entry.
    for (QByteArrayView entry : utils::View::split(line, separator, Qt::SkipEmptyParts)) {
        qsizetype const gap = entry.indexOf(keySeparator);
        if (gap > 0 && entry.first(gap).contains(','))
            return true;
    }
    return false;
}

void CfgList::onTimeout()
{
    // The answer may only be late (a slow link, or a program kept from
    // running by a busy machine): the read goes on, and a complete answer
    // still fills the groups and ends with finished(). What arrived so far
    // is its beginning and stays.
    m_late = true;
    emit failed();
}

void CfgList::fail()
{
    // Whatever still comes belongs to no answer: once failed, never finished.
    unsubscribe();
    m_waiter.stop();
    m_buffer = QByteArray();
    // A late read has told of its failure already.
    if (!std::exchange(m_late, false))
        emit failed();
}

void CfgList::parse()
{
    QByteArray const answer = std::exchange(m_buffer, QByteArray());
    for (QByteArrayView entry : utils::View::split(answer, separator, Qt::SkipEmptyParts))
        parseEntry(entry);
    emit finished();
}

void CfgList::parseEntry(QByteArrayView entry)
{
    qsizetype const gap = entry.indexOf(keySeparator);
    if (gap < 0)
        return;
    QByteArrayView const key = entry.first(gap);
    QByteArrayView const value = entry.sliced(gap + keySeparator.size());

    // The group key and the parameter key may each hold a comma themselves:
    // where the key splits depends on its number of pieces.
    QByteArrayView group;
    QByteArrayView param;
    switch (key.count(',') + 1) {
    case 2:
    case 3: {
        int const at = key.count(',') == 1 || key.indexOf(wlanIpAddr) >= 0 ? 1 : 2;
        qsizetype const split = comma(key, at);
        group = key.first(split);
        param = key.sliced(split + 1);
        break;
    }
    case 4: {
        qsizetype const split = comma(key, 2);
        group = key.first(split);
        param = key.sliced(split + 1);
        break;
    }
    default:
        return;
    }

    data::Group* const target = m_groups.value(group, nullptr);
    if (!target)
        return;
    target->setValue(param, QLatin1String(value.data(), value.size()));
}

} // namespace razero_modem::data::command
