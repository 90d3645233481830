#pragma once

#include <QByteArrayView>
#include <QString>

namespace razero_modem::data::command::data {

// Titles of the modem's groups and parameters, in the current language.
class IHelper
{
public:
    virtual ~IHelper() = default;

    // A null text for a key that is not in the table.
    virtual QString titleGroup(QByteArrayView group) = 0;
    virtual QString titleParam(QByteArrayView group, QByteArrayView param) = 0;
    // A null text also for a parameter that has no sub-title.
    virtual QString subTitleParam(QByteArrayView group, QByteArrayView param) = 0;
};

} // namespace razero_modem::data::command::data
