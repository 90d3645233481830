/*
 * Gives a copy worker its own event loop and relays signals in both directions. The constructor
 * moves the worker before connecting and starting the thread; the destructor stops the loop, joins
 * the thread and only then deletes the worker.
 */
#include "razero/data/tools/fw_loader/CopyFileThread.h"

#include "razero/data/tools/fw_loader/CopyFile.h"

#include <QThread>

namespace razero::data::tools::fw_loader {

CopyFileThread::CopyFileThread()
    : m_thread(std::make_unique<QThread>())
    , m_worker(std::make_unique<CopyFile>())
{
    m_worker->moveToThread(m_thread.get());

    CopyFile* const worker = m_worker.get();
    connect(this, &CopyFileThread::copy, worker, &CopyFile::copy, Qt::QueuedConnection);
    connect(this, &CopyFileThread::upload, worker, &CopyFile::upload, Qt::QueuedConnection);
    connect(this, &CopyFileThread::cancel, worker, &CopyFile::cancel, Qt::DirectConnection);

    connect(worker, &CopyFile::sizeTotal, this, &CopyFileThread::sizeTotal);
    connect(worker, &CopyFile::sizeStep, this, &CopyFileThread::sizeStep);
    connect(worker, &CopyFile::created, this, &CopyFileThread::created);
    connect(worker, &CopyFile::canceled, this, &CopyFileThread::canceled);
    connect(worker, &CopyFile::errorOccured, this, &CopyFileThread::errorOccured);

    m_thread->start(QThread::InheritPriority);
}

CopyFileThread::~CopyFileThread()
{
    // Quit takes effect only when the slot now running has returned, so the wait lasts as long as
    // that slot.
    m_thread->quit();
    m_thread->wait();
    m_worker.reset();
}

} // namespace razero::data::tools::fw_loader
