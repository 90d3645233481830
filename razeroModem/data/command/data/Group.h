#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QLatin1String>
#include <QString>

#include <initializer_list>
#include <memory>
#include <unordered_map>

namespace receiver {
class Signals;
}

namespace razero_modem::data {
class IChanges;
}

namespace razero_modem::data::command::data {

class IHelper;
class String;

// Base of the modem's parameter groups: owns the group's text parameters and
// routes the configuration list's entries to them.
class Group
{
public:
    Group(QByteArrayView key, IHelper& helper, IChanges& changes,
          std::initializer_list<QByteArrayView> params);
    virtual ~Group();

    Group(Group const&) = delete;
    Group& operator=(Group const&) = delete;

    QByteArrayView key() const { return m_key; }

    // Sets a text parameter; an unknown key is logged and ignored. Serves the
    // configuration list and the user's edits alike.
    virtual void setValue(QByteArrayView param, QLatin1String value);
    // Empties every text parameter, forgets the reported values and titles
    // them anew in the current language.
    void clear();

protected:
    // The text parameter of a key given to the constructor.
    String& string(QByteArrayView param) const;
    // The user's text for a parameter: refused with an error on the status
    // line when it holds a line break or another control character (it would
    // break the command line) or a character beyond Latin-1; otherwise stored through setValue() and, once
    // the reported value is settled, recorded as a change.
    void edit(receiver::Signals& hub, QByteArrayView param, QString const& text);
    // Group, sub-title and parameter title joined by " / ".
    QString title(QByteArrayView param) const;

    IHelper& helper() const { return m_helper; }

private:
    struct Hash
    {
        size_t operator()(QByteArrayView key) const { return qHash(key); }
    };

    QByteArrayView const m_key;
    IHelper& m_helper;
    std::unordered_map<QByteArrayView, std::unique_ptr<String>, Hash> m_strings;
};

} // namespace razero_modem::data::command::data
