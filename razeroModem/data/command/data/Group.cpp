/*
 * Holds a group's text parameters in a map by key and passes values to them. Reported values and
 * user edits both end in setValue(), which stores the text and then calls afterSetValue(); the
 * String decides there whether it was a report or a change. User text first passes the checks in
 * edit().
 */
#include "razeroModem/data/command/data/Group.h"

#include "razeroModem/data/command/data/IHelper.h"
#include "razeroModem/data/command/data/String.h"
#include "receiver/Signals.h"

#include <QDebug>
#include <QObject>

#include <algorithm>

namespace razero_modem::data::command::data {

namespace {

bool holdsControl(QString const& text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool beyondLatin1(QString const& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0xff; });
}

} // namespace

Group::Group(QByteArrayView key, IHelper& helper, IChanges& changes,
             std::initializer_list<QByteArrayView> params)
    : m_key(key)
    , m_helper(helper)
{
    // The map and the Strings keep views of these keys, so the bytes behind them must outlive the
    // group.
    for (QByteArrayView param : params)
        m_strings.emplace(param, std::make_unique<String>(key, param, helper, changes));
}

Group::~Group() = default;

void Group::setValue(QByteArrayView param, QLatin1String value)
{
    auto const it = m_strings.find(param);
    if (it == m_strings.end()) {
        // Logs the keys but not the value, which may be a pass phrase.
        qDebug() << "unknown parameter" << param.toByteArray() << "of" << m_key.toByteArray();
        return;
    }
    String& text = *it->second;
    text.setText(QString(value));
    text.afterSetValue();
}

void Group::clear()
{
    for (auto& [param, text] : m_strings) {
        text->clear(utils::data::control::IString::Value);
        text->setTitle(m_helper.titleParam(m_key, param));
    }
}

String& Group::string(QByteArrayView param) const
{
    return *m_strings.at(param);
}

void Group::edit(receiver::Signals& hub, QByteArrayView param, QString const& text)
{
    if (holdsControl(text)) {
        emit hub.error(QObject::tr("%1: line breaks and control characters are not allowed")
                           .arg(title(param)));
        return;
    }
    // The modem takes Latin-1 only; a "?" in place of a character would be
    // saved as if the user had typed it.
    if (beyondLatin1(text)) {
        emit hub.error(QObject::tr("%1: only Latin characters are allowed").arg(title(param)));
        return;
    }
    // Must precede setValue(): otherwise the first edit of an unreported parameter would itself be
    // taken as the reported value and never reach the change list.
    string(param).settle();
    QByteArray const latin1 = text.toLatin1();
    // The view points into latin1, which lives until the call returns. The call is virtual, so a
    // derived group can still adjust the text.
    setValue(param, QLatin1String(latin1.constData(), latin1.size()));
}

QString Group::title(QByteArrayView param) const
{
    QString const separator = QStringLiteral(" / ");
    QString const sub = m_helper.subTitleParam(m_key, param);
    QString out = m_helper.titleGroup(m_key) + separator;
    // For example "WLAN / AP / SSID", or "UHF / RX, MHz" without a sub-title.
    if (!sub.isEmpty())
        out += sub + separator;
    return out + m_helper.titleParam(m_key, param);
}

} // namespace razero_modem::data::command::data
