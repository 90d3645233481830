/*
 * Builds the parts that work on the stored files and hands them out by reference. The list read
 * and both removals go through the signals hub, while the download takes the connection settings
 * and runs its own network transfer.
 */
#include "razero/data/files/List.h"

#include "razero/data/files/list/Command.h"
#include "razero/data/files/list/Download.h"
#include "razero/data/files/list/command/RemoveAll.h"
#include "razero/data/files/list/command/RemoveFile.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Complex.h"
#include "receiver/data/control/dynamic/Action.h"
#include "receiver/data/control/dynamic/CycleAction.h"

namespace razero::data::files {

using Format = razero::protocol::command::Format;
namespace control = receiver::data::control;

// Only the list read is given m_response; the removals get the hub alone and have no way to the
// parsed list.
List::List(receiver::Signals& hub, settings::IConnection& connection)
    : m_complex(std::make_unique<control::Complex<Format, list::Command>>(hub, m_response))
    , m_removeFile(std::make_unique<control::dynamic::Action<Format, list::command::RemoveFile>>(hub))
    , m_removeAll(std::make_unique<control::dynamic::CycleAction<Format, list::command::RemoveAll>>(hub))
    , m_download(std::make_unique<list::Download>(connection))
{
}

// Defined here because deleting list::Download needs the complete type, which the header only
// declares.
List::~List() = default;

control::IComplex& List::complex()
{
    return *m_complex;
}

list::IData& List::data()
{
    return m_response;
}

control::dynamic::IAction& List::removeFile() const
{
    return *m_removeFile;
}

control::dynamic::ICycleAction& List::removeAll() const
{
    return *m_removeAll;
}

list::IDownload& List::download()
{
    return *m_download;
}

} // namespace razero::data::files
