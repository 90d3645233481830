/*
 * Stands between the views and the data-side logger: the signals start, stop and cancel are
 * forwarded to it, and its observer callbacks come back as property changes. setActive() changes
 * the flag alone and sends nothing to the logger.
 */
#include "receiver/model/Logging.h"

namespace receiver::model {

Logging::Logging(std::unique_ptr<receiver::data::ILogging> data)
    : m_data(std::move(data))
{
    m_data->attach(this);
    connect(this, &Logging::start, this, [this](QUrl const& path) {
        // The name is kept before the call, because started() copies it and could already be
        // called from within start().
        m_requested = path.fileName(QUrl::FullyDecoded);
        m_data->start(path);
    });
    connect(this, &Logging::stop, this, [this] { m_data->stop(); });
    connect(this, &Logging::cancel, this, [this] { m_data->cancel(); });
}

Logging::~Logging()
{
    // m_data is destroyed only after this body, so the observer is taken away first.
    m_data->attach(nullptr);
}

void Logging::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
}

void Logging::started()
{
    m_fileName = m_requested;
    m_active = true;
    emit activeChanged();
    emit fileNameChanged();
}

void Logging::stopped()
{
    m_active = false;
    emit activeChanged();
}

void Logging::errorObtained(QString const& text)
{
    emit errorOccured(text);
}

void Logging::fileSizeObtained(QString const& text)
{
    m_fileSize = text;
    emit fileSizeChanged();
}

void Logging::lowMemoryObtained(bool low)
{
    m_lowMemory = low;
    emit lowMemoryChanged();
}

} // namespace receiver::model
