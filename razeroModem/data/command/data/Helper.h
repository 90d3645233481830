#pragma once

#include "razeroModem/data/command/data/IHelper.h"

#include <QByteArrayView>
#include <QMap>
#include <QString>

#include <functional>

namespace razero_modem::data::command::data {

// The one title table of the modem. Each title is a function that translates
// its text when asked, so the titles follow a change of language.
class Helper final : public IHelper
{
public:
    using Title = std::function<QString()>;

    struct Param
    {
        Title title;
        Title subTitle;
    };

    struct Group
    {
        Title title;
        QMap<QByteArrayView, Param> params;
    };

    // The shared table, built on first use and kept until the program ends.
    static IHelper& instance();

    QString titleGroup(QByteArrayView group) override;
    QString titleParam(QByteArrayView group, QByteArrayView param) override;
    QString subTitleParam(QByteArrayView group, QByteArrayView param) override;

private:
    Helper();

    // An empty entry (no title function) for a key that is not there.
    Group const& group(QByteArrayView key) const;
    static Param const& param(Group const& group, QByteArrayView key);

    Title const m_fnPwr;
    Title const m_fnMode;
    Title const m_fnPassPhrase;
    Title const m_fnSsid;
    Title const m_fnPort;
    Title const m_fnAp;
    Title const m_fnIp;
    QMap<QByteArrayView, Group> m_groups;
};

} // namespace razero_modem::data::command::data
