#pragma once

#include "razero/model/control/EnumParam.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/model/control/List.h"

#include <QString>

namespace settings::receiver::razero::file {
class ICurrent;
}
namespace razero::data::files {
class ICurrent;
namespace current {
class IData;
}
} // namespace razero::data::files

namespace razero::model::files {

// The file the receiver is recording now, one row, polled while the page is
// shown; with the buttons to close it or to start the default message set.
class Current : public utils::model::control::List, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(bool writing READ writing NOTIFY writingChanged)
    Q_PROPERTY(QString noData READ noData NOTIFY noDataChanged)
    Q_PROPERTY(razero::model::control::EnumParam* startPeriod READ startPeriod CONSTANT)
    Q_PROPERTY(bool closeMessages READ closeMessages WRITE setCloseMessages NOTIFY closeMessagesChanged)

public:
    enum Role { Name = Qt::UserRole, CreateTime, Size };

    Current(settings::receiver::razero::file::ICurrent& settings, data::files::ICurrent& data);

    QVariant data(QModelIndex const& index, int role) const override;

    bool writing() const { return m_writing; }
    QString noData() const { return m_noData; }
    control::EnumParam* startPeriod() { return &m_startPeriod; }
    // Whether closing the file also stops the default messages.
    bool closeMessages() const;
    void setCloseMessages(bool value);

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void startDefaultMessages();
    void closeFile();
    void writingChanged();
    void noDataChanged();
    void closeFileOccured();
    void closeMessagesChanged();

private:
    void onStartDefaultMessages();
    void onCloseFile();

    settings::receiver::razero::file::ICurrent& m_settings;
    data::files::ICurrent& m_data;
    data::files::current::IData const& m_answer;
    bool m_writing = false;
    QString m_noData;
    control::EnumParam m_startPeriod;
};

} // namespace razero::model::files
