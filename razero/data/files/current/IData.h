#pragma once

#include <QString>
#include <QStringList>

namespace razero::data::files::current {

// The last answer about the file being recorded, as display texts.
class IData
{
public:
    virtual ~IData() = default;

    // A file is open.
    virtual bool writing() const = 0;
    virtual QString name() const = 0;
    virtual QString createTime() const = 0;
    virtual QString size() const = 0;
    // Shown while no file is open.
    virtual QString noData() const = 0;
    // The message periods offered for the default message set.
    virtual QStringList startPeriods() const = 0;
};

} // namespace razero::data::files::current
