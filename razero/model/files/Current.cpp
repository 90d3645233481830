/*
 * Presents the file being recorded as a one-row list and turns the page's signals into requests
 * and commands. update() asks for the status, and the answer arrives in dataUpdated(), which reads
 * it through m_answer. That is a reference into the data object, so the data object must outlive
 * this model. Closing a file pauses the polling around the commands.
 */
#include "razero/model/files/Current.h"

#include "razero/data/files/ICurrent.h"
#include "razero/data/files/current/IData.h"
#include "receiver/data/control/IComplexStatus.h"
#include "settings/receiver/razero/file/ICurrent.h"
#include "utils/Language.h"

#include <QDebug>

namespace razero::model::files {

Current::Current(settings::receiver::razero::file::ICurrent& settings, data::files::ICurrent& data)
    : utils::model::control::List({ { Name, "name" }, { CreateTime, "createTime" }, { Size, "size" } })
    , m_settings(settings)
    , m_data(data)
    , m_answer(data.data())
    , m_startPeriod(settings.startPeriod(), data.data().startPeriods())
{
    rebuild(1);
    m_data.complex().attachObserver(this);
    connect(this, &Current::update, this, [this] { m_data.complex().request(); });
    connect(this, &Current::idle, this, [this] { m_data.complex().idle(); });
    connect(this, &Current::startDefaultMessages, this, &Current::onStartDefaultMessages);
    connect(this, &Current::closeFile, this, &Current::onCloseFile);
    // The no-file text is read again in the new language.
    connect(&utils::Language::instance(), &utils::Language::changed, this, [this] {
        // While a file is written the text is left alone; the first answer after writing ends
        // compares it again.
        if (!m_writing)
            dataUpdated();
    });
}

QVariant Current::data(QModelIndex const&, int role) const
{
    // The index is not looked at: the model has one row, so the role alone picks the value.
    switch (role) {
    case Name:
        return m_answer.name();
    case CreateTime:
        return m_answer.createTime();
    case Size:
        return m_answer.size();
    default:
        return {};
    }
}

bool Current::closeMessages() const
{
    return m_settings.closeMessages().value();
}

void Current::setCloseMessages(bool value)
{
    m_settings.closeMessages().setValue(value);
    emit closeMessagesChanged();
}

void Current::dataUpdated()
{
    bool const writing = m_answer.writing();
    // The last reported state is kept so that writingChanged() is emitted on a change and not on
    // each poll.
    if (writing != m_writing) {
        m_writing = writing;
        emit writingChanged();
    }
    if (m_writing) {
        rebuild(1);
        return;
    }
    QString const noData = m_answer.noData();
    if (noData != m_noData) {
        m_noData = noData;
        emit noDataChanged();
    }
}

void Current::errorOccured()
{
}

void Current::onStartDefaultMessages()
{
    QString const period = m_startPeriod.text();
    // An empty text means there is no period to choose, so no command is sent.
    if (period.isEmpty()) {
        qDebug() << "default messages: no period to start with";
        return;
    }
    m_data.startDefaultMessages(period);
}

void Current::onCloseFile()
{
    // Polling stops before the commands go out and is asked for again as the last step. The
    // default messages are stopped, if the setting says so, while the file is still open.
    // closeFileOccured() follows the closeFile() call directly; no answer is awaited here.
    emit idle();
    if (m_settings.closeMessages().value())
        m_data.stopDefaultMessages();
    m_data.closeFile();
    emit closeFileOccured();
    emit update();
}

} // namespace razero::model::files
